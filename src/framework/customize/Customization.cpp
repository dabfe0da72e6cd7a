/*
 * Holds the options, signalling only on a real change, and hands out user toolbar ids from a range
 * set beforehand.
 */
#include "framework/customize/Customization.h"

Customization::Customization(QObject* parent) : QObject(parent) {}

void Customization::SetOptions(const CustomizeOptions& options)
{
    if (options == options_)
        return;
    options_ = options;
    emit optionsChanged();
}

void Customization::SetUserToolbarIds(int first, int last)
{
    firstUserToolbar_ = first;
    lastUserToolbar_ = last;
}

std::optional<int> Customization::CreateUserToolbar(const QString& title)
{
    // Takes the lowest free id in the range. For example, with 5 to 7 and "5" taken, it adds bar
    // "6".
    for (int id = firstUserToolbar_; id <= lastUserToolbar_; ++id) {
        const QString key = QString::number(id);
        if (!bars_.Contains(key)) {
            bars_.Add(key, CommandBar(title, {}, true));
            return id;
        }
    }
    return std::nullopt;
}
