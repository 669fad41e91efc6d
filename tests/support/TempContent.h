#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>

// A throw-away content folder for one test, removed with it. Fixtures derive from it;
// whatever they build over the folder goes first, since members die before bases.
class TempContent {
public:
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

protected:
    explicit TempContent(std::initializer_list<const char*> folders = {"scenes", "templates"}) {
        std::random_device rd;
        dir_ =
            std::filesystem::temp_directory_path() / ("gm-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        for (const char* folder : folders) std::filesystem::create_directories(dir_ / folder);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes a file below the folder, making the folders on its path.
    void writeFile(const std::string& relative, const std::string& text) const {
        const auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path dir_;
};
