#pragma once

#include <string>

class SeededDraw;

/// Puts one nickname together from the word pools: a shape (adjective + noun, "X的Y", a poetic phrase, an
/// ornamented word, a name mixed with Latin letters or digits...) chosen by weight, then its words.
class NicknameComposer final {
public:
    /// One candidate; it may still be too long or already taken, which the table builder decides.
    static std::string Compose(SeededDraw& draw);
};
