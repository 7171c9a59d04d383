#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::TeacherArea::Responses {

class ResponseModuleOverviewSubview;
class ResponsesOverviewSubview;

// What the responses screen draws: the programmes overview and, in its place, a module's results.
class ResponsesView : public Sprout::View {
public:
    // Set by the template:
    ResponsesOverviewSubview* _responsesOverviewSubview = nullptr;
    ResponseModuleOverviewSubview* _responseModuleOverviewSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::TeacherArea::Responses
