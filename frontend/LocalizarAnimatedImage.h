#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"

// Cycles its image through the frames of the device's language (Spanish, or English for
// every other), one frame every half second.
class LocalizarAnimatedImage : public engine::Behaviour {
public:
    std::vector<engine::Sprite> imgsEn;
    std::vector<engine::Sprite> imgsEs;
    // The frame on show.
    int index = 0;

    static constexpr double kFrameSeconds = 0.5;

    static void describe(engine::TypeBuilder<LocalizarAnimatedImage>& t);

protected:
    void created() override;
    // Timed steps end while the image is hidden; each showing starts the cycle again.
    void enabled() override;
    void disabled() override;

private:
    engine::Image& image() const;
    const std::vector<engine::Sprite>& frames() const { return spanish_ ? imgsEs : imgsEn; }
    engine::Routine Animate();

    bool spanish_ = false;
};
