#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

// The one navigator of the run: it writes the first-run values, opens the menu, and keeps
// the stack of visited scene names that back controls return along.
class SceneNavigator : public engine::Behaviour {
public:
    static inline engine::Ref<SceneNavigator> instance;

    // Visited scene names, bottom first; the top is the scene on screen.
    std::vector<std::string> scenesNamesHeap;

    void goToScene(const std::string& sceneName);
    void goBack();
    // Grants one wheel ticket when a whole day has passed since the last one.
    void addTicketIfDayPassed();

    // The store app's page of the game, and the shareable web page, for the package
    // identifier of the build setting "app.package".
    std::string storeAppLink() const;
    std::string storeWebLink() const;

    static void describe(engine::TypeBuilder<SceneNavigator>& t);

protected:
    void created() override;
    void started() override;

private:
    std::string packageName() const;
    void writeFirstRunValues();
    engine::Routine OpenSplashLater();

    bool standingDown_ = false;
};
