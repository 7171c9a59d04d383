#pragma once

#include <string>
#include <vector>

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Testing {

// What the class grid shows, read as a teacher reads it.
struct GridReading {
    // The names down the rows.
    static std::vector<std::string> Names(const Sprout::ProgrammeOverview& grid)
    {
        std::vector<std::string> names;
        for (const Sprout::StudentUI& row : grid.StudentUIs())
            names.push_back(row.StudentName->_name->Text());
        return names;
    }
    // Each row's chips as letters by colour: D done, P in progress, N not done; empty without chips.
    static std::vector<std::string> Progress(const Sprout::ProgrammeOverview& grid)
    {
        std::vector<std::string> rows;
        for (const Sprout::StudentUI& row : grid.StudentUIs()) {
            std::string letters;
            if (row.ModulesContainer) {
                for (const Sprout::TeacherArea::ModuleWrapper* chip : row.ModulesContainer->Chips()) {
                    const Engine::Color color = chip->_background->GetColor();
                    letters += color == chip->_doneColor.ToColor()         ? 'D'
                               : color == chip->_inProgressColor.ToColor() ? 'P'
                               : color == chip->_notDoneColor.ToColor()    ? 'N'
                                                                           : '?';
                }
            }
            rows.push_back(letters);
        }
        return rows;
    }
};

} // namespace Testing
