#pragma once
// Options of a load. Policy files are a browser-plugin matter: accepted and not used.

namespace platform {

struct LoaderContext {
    bool checkPolicyFile = false;
};

}  // namespace platform
