#include "app/Web/Scripts/GameManagerWeb.h"

namespace Sprout {

void GameManagerWeb::Awake()
{
    SetUpBasics();
    _programFilterList.clear();
}

} // namespace Sprout
