/*
 * Renders a display list onto a canvas of the stage's size, kept for the shooter's lifetime, and
 * saves it as a PNG. Missing parent directories are created first.
 */
#include "platform/render/Screenshooter.h"

#include <system_error>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

namespace platform {

Screenshooter::Screenshooter() : canvas_(Stage::kWidth, Stage::kHeight) {}

bool Screenshooter::write(const DisplayObject& root, const std::filesystem::path& file) {
    // A bare file name has no parent, so no directory is made.
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        // When the directory cannot be made, the failure is traced and nothing is drawn.
        if (ec) {
            trace("screenshot not written: " + file.string() + ": " + ec.message());
            return false;
        }
    }
    renderer_.render(root, canvas_);
    return canvas_.writePng(file.string());
}

}  // namespace platform
