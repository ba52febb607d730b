// Feeds arbitrary bytes to the shared-object reader. Whatever it accepts must write back to a text
// that reads back to the same text again (the stored form is a fixed point after one round).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/ValueJsonReader.h"
#include "platform/storage/ValueJsonWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ValueJsonInput first = platform::readValueJson(text);
    if (!first.ok()) return 0;
    platform::ValueJsonOutput written = platform::writeValueJson(*first.data);
    platform::ValueJsonInput second = platform::readValueJson(written.text);
    if (!second.ok()) __builtin_trap();
    if (platform::writeValueJson(*second.data).text != written.text) __builtin_trap();
    return 0;
}
