#include "core/help/HelpBalloon.h"

#include <utility>

namespace {

HelpBalloonPresenter& Presenter()
{
    static HelpBalloonPresenter presenter;
    return presenter;
}

} // namespace

void SetHelpBalloonPresenter(HelpBalloonPresenter presenter)
{
    Presenter() = std::move(presenter);
}

void PresentHelpBalloon(const HelpBalloonRequest& request)
{
    // A copy, so that a presenter may replace itself while it runs.
    if (const HelpBalloonPresenter presenter = Presenter())
        presenter(request);
}
