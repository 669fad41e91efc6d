#include "ads/networks/BuiltInPages.h"

#include <system_error>

#include "platform/web/Address.h"

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text. Replacing ".html" by ".html", as prepare does
    // for the page itself, would otherwise find the same spot for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Expects a normalised path, where leading ".." parts are all that is left of a climb: "a/../../b"
// arrives as "../b". The empty path counts as escaping too, which covers a relative path that
// could not be formed.
bool escapes(const std::filesystem::path& normal) {
    return normal.empty() || normal.is_absolute() || normal.has_root_name() || *normal.begin() == "..";
}

}  // namespace

BuiltInPages::BuiltInPages(std::filesystem::path pages, std::filesystem::path data)
    : pages_(std::move(pages)), data_(std::move(data)) {}

std::optional<std::filesystem::path> BuiltInPages::inside(const std::filesystem::path& folder,
                                                          const std::filesystem::path& relative) const {
    const std::filesystem::path normal = relative.lexically_normal();
    if (escapes(normal)) return std::nullopt;
    std::error_code ec;
    // The weak form accepts a path whose end does not exist yet, as with a page not copied so far.
    const auto base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    // Links inside the folder must not lead out of it either.
    const auto full = std::filesystem::weakly_canonical(base / normal, ec);
    if (ec || escapes(full.lexically_relative(base))) return std::nullopt;
    return full;
}

engine::Result<void> BuiltInPages::copy(const std::filesystem::path& relative) const {
    const auto from = inside(pages_, relative);
    const auto to = inside(data_, relative);
    std::error_code ec;
    if (!from || !to) return engine::fail("built-in page " + relative.string() + " leaves its folder: refused");
    if (!std::filesystem::is_regular_file(*from, ec))
        return engine::fail("built-in page " + relative.string() + " is not there");
    std::filesystem::create_directories(to->parent_path(), ec);
    std::filesystem::copy_file(*from, *to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return engine::fail("built-in page " + relative.string() + " cannot be copied: " + ec.message());
    return {};
}

engine::Result<std::string> BuiltInPages::prepare(const std::string& name) const {
    const auto query = name.find('?');
    const std::string file = name.substr(0, query);
    const std::string rest = query == std::string::npos ? "" : name.substr(query);
    if (file.find(".html") == std::string::npos) return engine::fail("built-in page name " + file + " names no page");
    // The three names are checked before the first copy, so a refused name leaves nothing behind
    // in the data folder.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::string each = replaceAll(file, ".html", extension);
        if (!inside(pages_, each) || !inside(data_, each))
            return engine::fail("built-in page name " + file + " leaves the pages or the data folder: refused");
    }
    // The companions are optional; the page itself is not.
    for (const char* companion : {".jpg", ".js"}) (void)copy(replaceAll(file, ".html", companion));
    if (auto copied = copy(file); !copied) return engine::fail(copied.error());
    // Only the path is encoded; the query goes on unchanged, so "a.html?x=1" still ends in "?x=1".
    return "file://" + web::Address::encoded((*inside(data_, file)).string()) + rest;
}
