#pragma once

#include <vector>

class UsageCounter;

// Which commands a personalised menu shows before it is expanded: the basic
// commands, and every command that has had more than five percent of all
// recorded uses. With no basic commands, menus are not personalised.
class MenuPersonalization {
public:
    static constexpr int kFrequentPercent = 5;

    explicit MenuPersonalization(const UsageCounter& usage) : usage_(usage) {}

    void SetBasicCommands(std::vector<int> basic) { basic_ = std::move(basic); }
    const std::vector<int>& BasicCommands() const { return basic_; }
    bool IsOn() const { return !basic_.empty(); }

    bool ShowsCommand(int command) const;

private:
    const UsageCounter& usage_;
    std::vector<int> basic_;
};
