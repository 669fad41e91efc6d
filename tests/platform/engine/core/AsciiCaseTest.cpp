#include <gtest/gtest.h>

#include "platform/engine/core/AsciiCase.h"

namespace {

// Only A-Z and a-z change: digits, punctuation and UTF-8 bytes (here "Ñ" and "é") stay
// as they were, so a folded code or key never becomes malformed text.
TEST(AsciiCaseTest, FoldsOnlyTheAsciiLetters) {
    EXPECT_EQ(engine::AsciiCase::lower("Es_ES.UTF-8 \xC3\x91\xC3\xA9"), "es_es.utf-8 \xC3\x91\xC3\xA9");
    EXPECT_EQ(engine::AsciiCase::upper("es-419 http://x \xC3\xB1"), "ES-419 HTTP://X \xC3\xB1");
    EXPECT_EQ(engine::AsciiCase::lower(""), "");
}

}  // namespace
