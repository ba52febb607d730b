#pragma once
// A running runtime with the shell's library and classes, a scratch save folder, a tracing tracker,
// a fake advertising service and a recording browser: what every shell test starts from.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeAdBackend.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/runtime/Runtime.h"
#include "shell/Main.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the document and puts it on the stage, as the runtime does at start.
    std::shared_ptr<shell::Main> makeMain();
    // The document past the preloader with the start screen shown and its fade over.
    std::shared_ptr<shell::Main> startGame();
    void frames(int n) { runtime->run(n); }
    void seconds(double s) { runtime->run(static_cast<int>(s * 60 + 0.5)); }
    // A touch (press and release) at a stage point, delivered in the next frame.
    void tap(double x, double y);
    // A touch on the centre of a display object.
    void tap(const platform::DisplayObjectRef& object);
    // The named child of a container, by a path "box/button".
    platform::DisplayObjectRef child(const platform::DisplayObjectRef& root, const std::string& path) const;
    int countLines(const std::string& text) const;
    // Reloads the library with the document's timeline text `gameNum` replaced (or left out when null).
    void useGameNumText(const char* text);

    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::TraceCapture> trace;
    std::shared_ptr<platform::FakeAdBackend> ads;
    std::shared_ptr<platform::RecordingUrlOpener> browser;
    std::filesystem::path dataDir;
    std::filesystem::path saveFile;
};

}  // namespace shelltest
