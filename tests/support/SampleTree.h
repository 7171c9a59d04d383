#pragma once

#include <string>
#include <vector>

#include "tests/support/CloudDataFixture.h"

namespace Testing {

// A teacher's classrooms with students and progress, as the database would hold them:
//   classrooms/AB2CD (the teacher's): students s1 "Zoé" and s2 "Adam";
//     s1: programme01 / theme01 / module01, module02, and programme01 / theme02 without modules;
//     s2: no programmes;
//   classrooms/ZK3P9 (the teacher's): no students;  classrooms/QQ7QQ: another teacher's.
class SampleTree : public CloudDataFixture {
protected:
    static constexpr const char* S1 = "classrooms/AB2CD/students/s1";
    static constexpr const char* Theme01 = "classrooms/AB2CD/students/s1/programmes/programme01/themes/theme01";

    // One read at each level of the teacher's tree, from the teacher's document to the modules.
    struct LevelRead {
        Cloud::DatabaseOperation Operation;
        std::string Path;
    };
    static std::vector<LevelRead> ReadAtEachLevel()
    {
        return {
            {Cloud::DatabaseOperation::GetDocument, "teachers"},
            {Cloud::DatabaseOperation::RunQuery, "classrooms"},
            {Cloud::DatabaseOperation::RunQuery, "classrooms/AB2CD/students"},
            {Cloud::DatabaseOperation::RunQuery, std::string(S1) + "/programmes"},
            {Cloud::DatabaseOperation::RunQuery, std::string(S1) + "/programmes/programme01/themes"},
            {Cloud::DatabaseOperation::RunQuery, std::string(Theme01) + "/modules"},
        };
    }

    void WriteTree(const std::string& teacherID)
    {
        Document("teachers/" + teacherID).Set({{"id", teacherID}, {"name", "Ms Rivera"}, {"email", "rivera@ecole.fr"}});
        Document("classrooms/AB2CD").Set({{"id", "AB2CD"}, {"name", "CE1 A"}, {"level", "CE1"}, {"teacher_id", teacherID}});
        Document("classrooms/ZK3P9").Set({{"id", "ZK3P9"}, {"name", "CM2"}, {"level", "CM2"}, {"teacher_id", teacherID}});
        Document("classrooms/QQ7QQ").Set({{"id", "QQ7QQ"}, {"name", "Other"}, {"teacher_id", "someone else"}});
        Document(S1).Set({{"id", "s1"}, {"name", "Zoé"}, {"surname", "Martin"}});
        Document("classrooms/AB2CD/students/s2").Set({{"id", "s2"}, {"name", "Adam"}, {"surname", "Bah"}});
        Document(std::string(S1) + "/programmes/programme01").Set({{"id", "programme01"}});
        Document(Theme01).Set({{"id", "theme01"}});
        Document(std::string(S1) + "/programmes/programme01/themes/theme02").Set({{"id", "theme02"}});
        Document(std::string(Theme01) + "/modules/module01").Set({{"id", "module01"}, {"is_unlocked", true}, {"points", 5}});
        Document(std::string(Theme01) + "/modules/module02").Set({{"id", "module02"}});
        Settle();
    }
};

} // namespace Testing
