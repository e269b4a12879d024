#include "SafeWrite.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace zorvanta {

void WriteWhole(const std::string& fileName, const std::string& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(fileName);
    std::random_device seed;
    const fs::path temporary =
        target.parent_path() / (target.filename().string() + ".part-" + std::to_string(seed() % 1000000));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error(fileName + ": cannot be written in its folder");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error(fileName + ": writing failed (is the disk full?)");
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::runtime_error(fileName + ": " + error.message());
    }
}

}  // namespace zorvanta
