#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::StudentArea {

class HomeworkSubview;

// What the homework timer draws, over the whole screen: no tab bar below it.
class HomeworkToolView : public Sprout::View {
public:
    // Set by the template:
    HomeworkSubview* _homeworkSubview = nullptr;

    static Engine::Template Template(EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::StudentArea
