#pragma once
// What the menu screens read of the shell's configuration: the link addresses for the game number
// and platform in use, and whether the build is for the first portal (its screens hide the second
// social button). The document implements it from the settings it started with, so a screen needs
// this and the document interface, never the document class.

#include "shell/LinkAddresses.h"

namespace shell {

class ScreenSettings {
public:
    virtual ~ScreenSettings() = default;
    // The addresses of the link buttons; they read the settings of the document, which the caller
    // keeps alive while it uses them.
    virtual LinkAddresses linkAddresses() const = 0;
    virtual bool PRASQGAMES() const = 0;
};

}  // namespace shell
