#pragma once
// A screen of the document (room engine or menu screen): ticked every frame while current, and
// told to take itself away when the document replaces it.

namespace shell {

class Screen {
public:
    virtual ~Screen() = default;
    // Called by the document every frame while the screen is current.
    virtual void update() {}
    // Unregisters the screen's listeners and takes it off the document.
    virtual void remove() = 0;
};

}  // namespace shell
