/*
 * Keeps the practice choice and the window's place as two entries of the settings store; every
 * read and write first asks HasStore, so without a registry key reads give defaults and writes do
 * nothing.
 */
#include "qt/practice/PracticeSettings.h"

#include "qt/platform/CWinApp.h"

#include <QSettings>

namespace {

constexpr char kEntry[] = "Practice/Choice";
constexpr char kPlaceEntry[] = "Practice/Place";

// The store is Qt's, under the organisation and application names that the
// application object set, when it set them.
bool HasStore()
{
    const CWinApp* app = AfxGetApp();
    return app && !app->GetRegistryKey().empty();
}

} // namespace

PracticeChoice ReadPracticeChoice()
{
    if (!HasStore())
        return {};
    const QSettings settings;
    return PracticeChoice::FromSettingsText(settings.value(kEntry).toString().toStdString());
}

void WritePracticeChoice(const PracticeChoice& choice)
{
    if (!HasStore())
        return;
    QSettings settings;
    settings.setValue(kEntry, QString::fromStdString(choice.ToSettingsText()));
}

std::optional<QPoint> ReadPracticePlace()
{
    if (!HasStore())
        return std::nullopt;
    const QSettings settings;
    const QVariant place = settings.value(kPlaceEntry);
    // A missing entry comes back as an invalid QVariant, which converts to no point, so the caller
    // gets nothing rather than (0, 0).
    if (!place.canConvert<QPoint>())
        return std::nullopt;
    return place.toPoint();
}

void WritePracticePlace(QPoint place)
{
    if (!HasStore())
        return;
    QSettings settings;
    settings.setValue(kPlaceEntry, place);
}
