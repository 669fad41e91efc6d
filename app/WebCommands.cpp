/*
 * Shows the web views and lets a script play the part of the page inside one. The `web` commands
 * resolve their PATH through page() and then call the view's own page event, while printing walks
 * the views the engine finds.
 */
#include "app/WebCommands.h"

#include <string>

#include "app/ScriptContext.h"
#include "app/ScriptError.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/web/WebViewObject.h"

void WebCommands::addTo(CommandTable& t) {
    t.add("print pages", "", [this](const Args&) { print(); });
    // The path is resolved when the command runs, not when the script is checked, so it can name a
    // view that an earlier command brought up.
    t.add("web message", "PATH TEXT", [this](const Args& a) { page(a.at(0)).pageSends(a.at(1)); });
    t.add("web error", "PATH TEXT", [this](const Args& a) { page(a.at(0)).pageFails(a.at(1)); });
    t.add("web finish", "PATH", [this](const Args& a) { page(a.at(0)).pageFinishes(); });
    t.add("web link", "PATH ADDRESS", [this](const Args& a) { page(a.at(0)).pageClicksLink(a.at(1)); });
}

void WebCommands::print() {
    for (const web::WebViewObject* view : context_.engine().findObjectsOfType<web::WebViewObject>()) {
        const web::WebViewMargins& m = view->margins();
        // Margins go left, top, right, bottom: 0,50,0,0 is a top margin of 50.
        context_.print("page " + view->gameObject().path() + " visible=" + (view->getVisibility() ? "true" : "false") +
                       " margins=" + std::to_string(m.left) + "," + std::to_string(m.top) + "," +
                       std::to_string(m.right) + "," + std::to_string(m.bottom) + " url=" + view->url());
    }
}

web::WebViewObject& WebCommands::page(const std::string& path) const {
    auto* view = context_.object(path).getComponent<web::WebViewObject>();
    // An unknown path has already thrown in object(), so null means the object exists but carries
    // no web view.
    if (view == nullptr) throw ScriptError::unrunnable("no web view on " + path);
    return *view;
}
