/*
 * Gives the host tests a real disk to work on, with helpers that write, read and list files under
 * a random root. Set-up makes the root and then points the data variable into it; tear-down goes
 * the other way, restoring the variable before deleting the folder.
 */
#pragma once
// A fresh folder per test, with the application-data folder pointed inside it.

#include "host/storagecommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kalidora::testing {

namespace fs = std::filesystem;

// Binary mode keeps the bytes and the file size exact on Windows too, where text mode would alter
// line ends.
inline void writeBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names in a folder, for checking that no temporary file was left behind.
inline std::vector<std::string> entryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Sets or unsets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied at once, since setting the variable may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }

private:
    // No value means unset; on Windows an empty string does that.
    void set(const std::optional<std::string>& v) {
#ifdef _WIN32
        ::_putenv_s(name_, v ? v->c_str() : "");
#else
        if (v)
            ::setenv(name_, v->c_str(), 1);
        else
            ::unsetenv(name_);
#endif
    }
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("kalidora-host-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        // The data folder is named here but not created, which lets a test see the first write
        // make it.
        dataEnv_.emplace("KALIDORA_MAPS_DATA_DIR", (root_ / "datos" / "com.kalidora.maps").string());
    }
    void TearDown() override {
        dataEnv_.reset();
        std::error_code ec;
        // The error code overload keeps a failed clean-up from throwing.
        fs::remove_all(root_, ec);
    }
    fs::path at(const std::string& rel) const { return root_ / rel; }
    std::string str(const std::string& rel) const { return at(rel).string(); }

    fs::path root_;
    std::optional<ScopedEnv> dataEnv_;
};

// Success becomes a marker text, so an unexpected success fails a comparison readably.
template <typename T> std::string errorOf(const StorageResult<T>& r) {
    return r.ok ? std::string("<ok>") : r.error;
}

} // namespace kalidora::testing
