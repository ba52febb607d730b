/*
 * Checks that Screenshooter::write saves an 800 x 480 PNG and creates any missing parent folders.
 * When a path component is an ordinary file, write returns false and emits exactly one trace line.
 * TempFolder removes its directory and everything in it on scope exit.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/render/Screenshooter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
struct TempFolder {
    // The process id keeps test processes running at the same time from sharing a folder.
    fs::path path = fs::temp_directory_path() / ("quorvtolv_shots_" + std::to_string(::getpid()));
    ~TempFolder() { fs::remove_all(path); }
};

bool isStagePng(const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) == 800 &&
              cairo_image_surface_get_height(s) == 480;
    cairo_surface_destroy(s);
    return ok;
}
}  // namespace

TEST(ScreenshooterTest, WritesAStageSizedPngCreatingItsFolder) {
    TempFolder temp;
    Stage stage;
    Screenshooter shooter;
    fs::path file = temp.path / "deeper" / "start.png";
    ASSERT_TRUE(shooter.write(stage, file));
    EXPECT_TRUE(isStagePng(file));
}

TEST(ScreenshooterTest, AFolderThatCannotBeMadeGivesOneTraceLine) {
    TempFolder temp;
    fs::create_directories(temp.path);
    {
        // A plain file where a folder is needed makes temp/file/shot.png impossible to create.
        std::FILE* f = std::fopen((temp.path / "file").c_str(), "w");
        std::fclose(f);
    }
    TraceCapture capture;
    Stage stage;
    Screenshooter shooter;
    EXPECT_FALSE(shooter.write(stage, temp.path / "file" / "shot.png"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("screenshot not written: "));
}
