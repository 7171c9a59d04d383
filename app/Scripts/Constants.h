#pragma once

namespace Sprout {

// The shared text constants of the application.
struct Constants {
    // Collection and field names of the cloud database, as every device reads and writes them.
    struct Database {
        static constexpr const char* APP_DATA_REF = "appData";
        static constexpr const char* TEACHERS_REF = "teachers";
        static constexpr const char* CLASSROOMS_REF = "classrooms";
        static constexpr const char* STUDENTS_REF = "students";
        static constexpr const char* PROGRAMMES_REF = "programmes";
        static constexpr const char* THEMES_REF = "themes";
        static constexpr const char* MODULES_REF = "modules";

        static constexpr const char* ID = "id";
        static constexpr const char* TEACHER_ID = "teacher_id";
        static constexpr const char* CLASSROOMS_IDS = "classroomsIDs";
        static constexpr const char* EMAIL = "email";
        static constexpr const char* IS_FIRST_TIME = "is_first_time";
        static constexpr const char* CREATION_DATE = "creation_date";
        static constexpr const char* NAME = "name";
        static constexpr const char* SURNAME = "surname";
        static constexpr const char* GRAMMATICAL_GENDER = "grammatical_gender";
        static constexpr const char* MASCULINE = "masculine";
        static constexpr const char* FEMININE = "feminine";
        static constexpr const char* POINTS = "points";
        static constexpr const char* IS_UNLOCKED = "is_unlocked";
        static constexpr const char* IS_IN_PROGRESS = "is_in_progress";
        static constexpr const char* PROGRESSION = "progression";
        static constexpr const char* COMPLETION_COUNT = "completion_count";
        static constexpr const char* COMPLETION_DATE = "completion_date";
        static constexpr const char* TEACHER_SCORE = "teacher_score";
        // A classroom's class level; the answer fields of module documents also begin with it.
        static constexpr const char* LEVEL = "level";
        static constexpr const char* IS_AVATAR_CREATED = "is_avatar_created";
    };

    // The student document's avatar fields and the keys of its "avatar_choices" map, in the order
    // the map is written. Two keys are spelt unlike the others ("barrettes", "head_accessoryColor");
    // stored documents use them as they are.
    struct AvatarChoices {
        static constexpr const char* IS_AVATAR_CREATED = "is_avatar_created";
        static constexpr const char* AVATAR_CHOICES = "avatar_choices";

        static constexpr const char* SKIN_COLOR = "skin_color";
        static constexpr const char* HAIR = "hair";
        static constexpr const char* HAIR_COLOR = "hair_color";
        static constexpr const char* MOUTH = "mouth";
        static constexpr const char* MOUTH_COLOR = "mouth_color";
        static constexpr const char* EYEBROWS = "eyebrows";
        static constexpr const char* EYEBROWS_COLOR = "eyebrows_color";
        static constexpr const char* FACE_DETAILS = "face_details";
        static constexpr const char* EYES_COLOR = "eyes_color";
        static constexpr const char* TSHIRT = "tshirt";
        static constexpr const char* TSHIRT_COLOR = "tshirt_color";
        static constexpr const char* TSHIRT_DESIGN = "tshirt_design";
        static constexpr const char* NECKLACE = "necklace";
        static constexpr const char* CAPE = "cape";
        static constexpr const char* CAPE_COLOR = "cape_color";
        static constexpr const char* BARRETES = "barrettes";
        static constexpr const char* HEAD_ACCESSORY = "head_accessory";
        static constexpr const char* HEAD_ACCESSORY_COLOR = "head_accessoryColor";
        static constexpr const char* GLASSES = "glasses";
        static constexpr const char* GLASSES_COLOR = "glasses_color";
    };

    // Keys of the device's stored settings.
    struct StoredSettings {
        // The classroom and student of the student signed in on this device.
        static constexpr const char* CLASSROOM_ID = "classroom_id";
        static constexpr const char* STUDENT_ID = "student_id";
    };
};

} // namespace Sprout
