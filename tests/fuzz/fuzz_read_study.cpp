// libFuzzer target for ReadStudy, the reader of study files: outside text.
//
// Properties checked on every input:
//   - it returns or throws ConversionError, nothing else, and never crashes;
//   - the study it returns, written out (WriteStudy), reads back equal.
#include "NumberText.h"
#include "StudyFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanta;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Study study;
    try {
        study = ReadStudy(text);
    } catch (const ConversionError&) {
        return 0;
    }
    if (!(ReadStudy(WriteStudy(study)) == study)) {
        std::fprintf(stderr, "PROPERTY FAILED: the study written out does not read back the same\n");
        std::abort();
    }
    return 0;
}
