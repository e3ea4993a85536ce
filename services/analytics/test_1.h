#pragma once

/// Unused by the game: a data record that writes its number to the error log.
class Test_1 {
public:
    virtual ~Test_1() = default;

    /// Writes `Number` to the error log.
    virtual void Print() const;

    int Number = 0;
};

/// Unused by the game: a `Test_1` that writes its second number instead.
class Test_2 final : public Test_1 {
public:
    /// Writes `Number_2` followed by "==" to the error log.
    void Print() const override;

    int Number_2 = 0;
};
