#include "platform/render/Screenshooter.h"

#include <cstdio>
#include <system_error>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

namespace platform {

Screenshooter::Screenshooter() : canvas_(Stage::kWidth, Stage::kHeight) {}

bool Screenshooter::write(const DisplayObject& root, const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            trace("screenshot not written: " + file.string() + ": " + ec.message());
            return false;
        }
    }
    renderer_.render(root, canvas_);
    return canvas_.writePng(file.string());
}

void Screenshooter::setSeries(int every, std::filesystem::path folder) {
    every_ = every;
    folder_ = std::move(folder);
}

void Screenshooter::onFrame(const DisplayObject& root, std::uint64_t frameNumber) {
    if (every_ <= 0 || frameNumber % static_cast<std::uint64_t>(every_) != 0) return;
    write(root, folder_ / seriesFileName(frameNumber));
}

std::string Screenshooter::seriesFileName(std::uint64_t frameNumber) {
    char name[40];
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frameNumber));
    return name;
}

}  // namespace platform
