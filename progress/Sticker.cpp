#include "progress/Sticker.h"

#include <string>

#include "platform/engine/Log.h"

void Sticker::setAmount(int number, engine::Log& log) {
    amount = number;
    log.debug(std::to_string(number));
}
