#pragma once

#include "app/CommandTable.h"

class ScriptContext;

namespace web {
class WebViewObject;
}

// The commands of the in-app web views: print the open pages, and act as a page would
// (send a message, fail or finish its load). A page's close button is pressed with click.
class WebCommands {
public:
    explicit WebCommands(ScriptContext& context) : context_(context) {}

    void addTo(CommandTable& table);

private:
    using Args = CommandTable::Args;

    void print();
    web::WebViewObject& page(const std::string& path) const;

    ScriptContext& context_;
};
