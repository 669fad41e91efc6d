#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/core/Result.h"

// The app's built-in pages (the pages folder of the content): a page named by its relative
// name is copied, with its companions of the same name (".jpg", ".js"), into the app's
// data folder, from where a web view loads it. Names that would leave either folder are
// refused.
class BuiltInPages {
public:
    BuiltInPages(std::filesystem::path pages, std::filesystem::path data);

    // The file:// address of the copied page, keeping the name's query ("?..."); the reason
    // there is none for a refused name or a page that is not there.
    engine::Result<std::string> prepare(const std::string& name) const;

private:
    std::optional<std::filesystem::path> inside(const std::filesystem::path& folder,
                                                const std::filesystem::path& relative) const;
    engine::Result<void> copy(const std::filesystem::path& relative) const;

    std::filesystem::path pages_;
    std::filesystem::path data_;
};
