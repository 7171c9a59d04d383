// Stored document values, as a backend hands them back (another program may have written them):
// decoding never fails but with an error, and what decodes is stored again in one canonical form.
#include <cstdint>
#include <string>
#include <string_view>

#include "cloud/Database/ValueCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Cloud::Outcome<Cloud::Map> fields = Cloud::ValueCodec::DecodeFields(bytes);
    if (!fields.Ok())
        return 0;
    const std::string stored = Cloud::ValueCodec::Encode(fields.Result());
    const Cloud::Outcome<Cloud::Map> again = Cloud::ValueCodec::DecodeFields(stored);
    if (!again.Ok() || Cloud::ValueCodec::Encode(again.Result()) != stored)
        __builtin_trap();
    return 0;
}
