#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The app's built-in pages (the pages folder of the content): a page named by its relative
// name is copied, with its companions of the same name (".jpg", ".js"), into the app's
// data folder, from where a web view loads it. Names that would leave either folder are
// refused.
class BuiltInPages {
public:
    BuiltInPages(std::filesystem::path pages, std::filesystem::path data);

    // The file:// address of the copied page, keeping the name's query ("?..."); none, with
    // the reason, for a refused name or a page that is not there.
    std::optional<std::string> prepare(const std::string& name, std::string& error) const;

private:
    std::optional<std::filesystem::path> inside(const std::filesystem::path& folder,
                                                const std::filesystem::path& relative) const;
    bool copy(const std::filesystem::path& relative, std::string& error) const;

    std::filesystem::path pages_;
    std::filesystem::path data_;
};
