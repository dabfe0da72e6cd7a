/*
 * Shows a command when personalisation is off, when it is basic, or when its share of uses exceeds
 * five percent.
 */
#include "ui/customize/MenuPersonalization.h"

#include "ui/customize/UsageCounter.h"

#include <algorithm>

bool MenuPersonalization::ShowsCommand(int command) const
{
    return !IsOn() || std::find(basic_.begin(), basic_.end(), command) != basic_.end()
           || usage_.Percent(command) > kFrequentPercent;
}
