#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The whole file at the path written with exactly these bytes, or read as bytes.
inline void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
inline std::string readFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A fresh folder under the system's temporary folder, removed with all its entries at the end.
// Names are byte strings, as the file system knows them.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/quorvelle-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const {
        writeFileBytes(pathOf(name), bytes);
    }
    std::string read(const std::string& name) const { return readFileBytes(pathOf(name)); }
    void makeFolder(const std::string& name) const {
        std::filesystem::create_directory(pathOf(name));
    }
    bool has(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::symlink_status(pathOf(name)));
    }

private:
    std::string path_;
};
