/*
 * Gathers the names the application uses outside its own code: cloud database collections and
 * fields, avatar map keys, stored-settings keys and analytics events. The nested structs are only
 * scopes, so one short name can stand for different strings, as DISPLAY does in the screens'
 * structs. The strings must match data already written: after a change, code looks under the new
 * name while old records keep the old one. Each constant is a plain character pointer, so compare
 * the text, for example through std::string, and not the pointers with ==.
 */
#pragma once

namespace Sprout {

// The shared text constants of the application.
struct Constants {
    // Collection and field names of the cloud database, as every device reads and writes them.
    struct Database {
        // Camel case, unlike the other _REF strings, which are all lower case; the difference is
        // part of the name.
        static constexpr const char* APP_DATA_REF = "appData";
        static constexpr const char* TEACHERS_REF = "teachers";
        static constexpr const char* CLASSROOMS_REF = "classrooms";
        static constexpr const char* STUDENTS_REF = "students";
        // The British spelling is part of the stored name, here and in the analytics properties
        // programme_id and programme_name.
        static constexpr const char* PROGRAMMES_REF = "programmes";
        static constexpr const char* THEMES_REF = "themes";
        static constexpr const char* MODULES_REF = "modules";

        static constexpr const char* ID = "id";
        static constexpr const char* TEACHER_ID = "teacher_id";
        // Mixed case and a double plural, among field names that are otherwise in snake case:
        // "classrooms_ids" would be another field.
        static constexpr const char* CLASSROOMS_IDS = "classroomsIDs";
        static constexpr const char* EMAIL = "email";
        static constexpr const char* IS_FIRST_TIME = "is_first_time";
        static constexpr const char* CREATION_DATE = "creation_date";
        static constexpr const char* NAME = "name";
        static constexpr const char* SURNAME = "surname";
        static constexpr const char* GRAMMATICAL_GENDER = "grammatical_gender";
        static constexpr const char* MASCULINE = "masculine";
        static constexpr const char* FEMININE = "feminine";
        // The marks an account's deletion leaves on its classrooms and on its teacher document.
        static constexpr const char* TEACHER_DELETED = "teacher_deleted";
        static constexpr const char* ACCOUNT_DELETED = "account_deleted";
        static constexpr const char* POINTS = "points";
        static constexpr const char* IS_UNLOCKED = "is_unlocked";
        static constexpr const char* IS_IN_PROGRESS = "is_in_progress";
        static constexpr const char* PROGRESSION = "progression";
        static constexpr const char* COMPLETION_COUNT = "completion_count";
        static constexpr const char* COMPLETION_DATE = "completion_date";
        static constexpr const char* TEACHER_SCORE = "teacher_score";
        // A classroom's class level; the answer fields of module documents also begin with it.
        static constexpr const char* LEVEL = "level";
    };

    // The student document's avatar fields and the keys of its "avatar_choices" map, in the order
    // the map is written. Two keys are spelt unlike the others ("barrettes", "head_accessoryColor");
    // stored documents use them as they are.
    struct AvatarChoices {
        // This flag and the next name are fields of the student document itself; the keys from
        // skin_color on belong inside the avatar_choices map.
        static constexpr const char* IS_AVATAR_CREATED = "is_avatar_created";
        static constexpr const char* AVATAR_CHOICES = "avatar_choices";

        // First of the map's twenty keys. A part and its colour are separate entries, as hair and
        // hair_color are, so a new coloured part needs two keys.
        static constexpr const char* SKIN_COLOR = "skin_color";
        static constexpr const char* HAIR = "hair";
        static constexpr const char* HAIR_COLOR = "hair_color";
        static constexpr const char* MOUTH = "mouth";
        static constexpr const char* MOUTH_COLOR = "mouth_color";
        static constexpr const char* EYEBROWS = "eyebrows";
        static constexpr const char* EYEBROWS_COLOR = "eyebrows_color";
        // Has no colour key, and nor have necklace and barrettes; code that appends "_color" to
        // every part would invent keys for them.
        static constexpr const char* FACE_DETAILS = "face_details";
        // The eyes have a colour but no shape key of their own.
        static constexpr const char* EYES_COLOR = "eyes_color";
        static constexpr const char* TSHIRT = "tshirt";
        static constexpr const char* TSHIRT_COLOR = "tshirt_color";
        static constexpr const char* TSHIRT_DESIGN = "tshirt_design";
        static constexpr const char* NECKLACE = "necklace";
        static constexpr const char* CAPE = "cape";
        static constexpr const char* CAPE_COLOR = "cape_color";
        // The constant has one T where the string has two; a search for either spelling misses the
        // other.
        static constexpr const char* BARRETES = "barrettes";
        static constexpr const char* HEAD_ACCESSORY = "head_accessory";
        // Building this key from HEAD_ACCESSORY plus "_color" would give head_accessory_color,
        // which is not the stored key.
        static constexpr const char* HEAD_ACCESSORY_COLOR = "head_accessoryColor";
        static constexpr const char* GLASSES = "glasses";
        static constexpr const char* GLASSES_COLOR = "glasses_color";
    };

    // Keys of the device's stored settings.
    struct StoredSettings {
        // The classroom and student of the student signed in on this device.
        static constexpr const char* CLASSROOM_ID = "classroom_id";
        // AudioController keeps its "volume" key in the same settings, so this struct does not
        // list them all; a new key must differ from that one too.
        static constexpr const char* STUDENT_ID = "student_id";
    };

    // The analytics events and their property names, by screen area. No event or property
    // carries a classroom code, a student's name or an e-mail.
    struct Tags {
        // Property names, kept apart from the event names that follow; programme_name sits beside
        // programme_id, while themes and modules have an id only.
        struct EventProperty {
            static constexpr const char* DAY = "day";
            static constexpr const char* ORIGIN = "origin";
            static constexpr const char* PROGRAMME_ID = "programme_id";
            static constexpr const char* PROGRAMME_NAME = "programme_name";
            static constexpr const char* THEME_ID = "theme_id";
            static constexpr const char* MODULE_ID = "module_id";
            static constexpr const char* VALUE = "value";
        };
        struct Origin {
            static constexpr const char* CLASS_OVERVIEW = "class_overview";
            static constexpr const char* STUDENT_OVERVIEW = "student_overview";
        };
        struct Sessions {
            static constexpr const char* START_SESSION = "start_session";
            // The same string as EventProperty::DAY; change both together or the day splits over
            // two property names.
            static constexpr const char* DAY = "day";
            // Fixed English words, so that records agree whatever language the application is
            // shown in. The list starts on Monday, while std::tm counts tm_wday from Sunday as 0:
            // Monday is 1, and Sunday is 0, not 7.
            static constexpr const char* MONDAY = "monday";
            static constexpr const char* TUESDAY = "tuesday";
            static constexpr const char* WEDNESDAY = "wednesday";
            static constexpr const char* THURSDAY = "thursday";
            static constexpr const char* FRIDAY = "friday";
            static constexpr const char* SATURDAY = "saturday";
            static constexpr const char* SUNDAY = "sunday";
        };
        // From here on each event string starts with its struct's name in snake case, then the
        // action; exceptions are noted where they occur. The prefix keeps apart events that share
        // an action, such as authentication_state_display and home_state_display.
        struct AuthenticationState {
            static constexpr const char* DISPLAY = "authentication_state_display";
            static constexpr const char* TEACHER = "authentication_state_teacher";
            static constexpr const char* STUDENT = "authentication_state_student";
            // Attempt, success and failure are separate events: count attempts on this one alone,
            // since adding the outcomes would count the same entry twice.
            static constexpr const char* CLASS_CODE_ATTEMPT = "authentication_state_class_code_attempt";
            static constexpr const char* CLASS_CODE_SUCCESS = "authentication_state_class_code_success";
            static constexpr const char* CLASS_CODE_FAILURE = "authentication_state_class_code_failure";
            static constexpr const char* CLASS_CODE_BACK = "authentication_state_class_code_back";
            static constexpr const char* CLASS_EMPTY = "authentication_state_class_empty";
            static constexpr const char* CHOOSE_STUDENT_SELECTION = "authentication_state_choose_student_selection";
            static constexpr const char* CHOOSE_STUDENT_SUCCESS = "authentication_state_choose_student_success";
            static constexpr const char* CHOOSE_STUDENT_REFRESH = "authentication_state_choose_student_refresh";
            static constexpr const char* CHOOSE_STUDENT_BACK = "authentication_state_choose_student_back";
        };
        struct SignState {
            static constexpr const char* DISPLAY = "sign_state_display";
            static constexpr const char* BACK = "sign_state_back";
            static constexpr const char* SIGN_UP = "sign_state_sign_up";
            static constexpr const char* SIGN_UP_VIEW_BACK = "sign_state_sign_up_view_back";
            static constexpr const char* SIGN_IN_ATTEMPT = "sign_state_sign_in_attempt";
            static constexpr const char* SIGN_IN_SUCCESS = "sign_state_sign_in_success";
            static constexpr const char* SIGN_IN_FAILURE = "sign_state_sign_in_failure";
            // Spelt so in the service's records.
            static constexpr const char* SIGN_UP_ATTEMPT = "sign_statesign_up_attempt";
            // This string and its two neighbours have no underscore between state and action, so a
            // filter on "sign_state_" finds the sign-in events but none of these three.
            static constexpr const char* SIGN_UP_SUCCESS = "sign_statesign_up_success";
            static constexpr const char* SIGN_UP_FAILURE = "sign_statesign_up_failure";
        };
        struct DashboardState {
            // The doubled word is part of the string: a query for exactly dashboard_state_display
            // finds nothing.
            static constexpr const char* DISPLAY = "dashboard_state_display_display";
            static constexpr const char* ADD_CLASSROOM_SELECTION = "dashboard_state_add_classroom_selection";
            static constexpr const char* ADD_CLASSROOM_SUCCESS = "dashboard_state_add_classroom_success";
            static constexpr const char* ADD_STUDENT_SELECTION = "dashboard_state_add_student_selection";
            static constexpr const char* ADD_STUDENT_SUCCESS = "dashboard_state_add_student_success";
            static constexpr const char* CHANGE_CLASSROOM_SELECTION = "dashboard_state_change_classroom_selection";
            static constexpr const char* CHANGE_CLASSROOM_SUCCESS = "dashboard_state_change_classroom_success";
            static constexpr const char* MANAGE_CLASSROOM_SELECTION = "dashboard_state_manage_classroom_selection";
            static constexpr const char* MODIFY_STUDENT_SELECTION = "dashboard_state_modify_student_selection";
            // Ends in save where the adding and changing events end in success, so a filter on
            // _success leaves it out.
            static constexpr const char* MODIFY_STUDENT_SAVE = "dashboard_state_modify_student_save";
            static constexpr const char* STUDENT_SELECTION = "dashboard_state_student_selection";
            static constexpr const char* STUDENT_OVERVIEW_BACK = "dashboard_state_student_overview_back";
            static constexpr const char* DELETE_STUDENT = "dashboard_state_delete_student";
            static constexpr const char* MODULE_OVERVIEW_BACK = "dashboard_state_module_overview_back";
            static constexpr const char* PROGRAMME_SELECTION = "dashboard_state_programme_selection";
            static constexpr const char* MODULE_SELECTION = "dashboard_state_module_selection";
        };
        struct ResourcesState {
            static constexpr const char* DISPLAY = "resources_state_display";
        };
        struct SkillsState {
            static constexpr const char* DISPLAY = "skills_state_display";
            // The dashboard has events with the same two constant names; only the enclosing struct
            // tells them apart, so a wrong scope still compiles and records the wrong screen.
            static constexpr const char* MODULE_OVERVIEW_BACK = "skills_state_module_overview_back";
            static constexpr const char* MODULE_SELECTION = "skills_state_module_selection";
        };
        struct GuidePedaState {
            // The prefix is one word, guidepeda, though the struct's name has a capital inside;
            // splitting it would give guide_peda_state_display, a different event.
            static constexpr const char* DISPLAY = "guidepeda_state_display";
        };
        struct SettingsState {
            static constexpr const char* DISPLAY = "settings_state_display";
            static constexpr const char* ABOUT = "settings_state_about";
            // The language and sign-out events occur again under ProfileState with their own
            // prefix, so a total has to add both sets.
            static constexpr const char* CHANGE_LANGUAGE_SELECTION = "settings_state_change_language_selection";
            static constexpr const char* CHANGE_LANGUAGE_SUCCESS = "settings_state_change_language_success";
            static constexpr const char* OPINION = "settings_state_opinion";
            static constexpr const char* SHARE = "settings_state_share";
            static constexpr const char* TERMS = "settings_state_terms";
            static constexpr const char* PRIVACY = "settings_state_privacy";
            static constexpr const char* SIGN_OUT_SELECTION = "settings_state_sign_out_selection";
            static constexpr const char* SIGN_OUT_SUCCESS = "settings_state_sign_out_success";
        };
        struct ProfileState {
            static constexpr const char* DISPLAY = "profile_state_display";
            static constexpr const char* MODIFY_AVATAR = "profile_state_modify_avatar";
            static constexpr const char* CHANGE_LANGUAGE_SELECTION = "profile_state_change_language_selection";
            static constexpr const char* CHANGE_LANGUAGE_SUCCESS = "profile_state_change_language_success";
            static constexpr const char* SIGN_OUT_SELECTION = "profile_state_sign_out_selection";
            static constexpr const char* SIGN_OUT_SUCCESS = "profile_state_sign_out_success";
        };
        struct HomeState {
            static constexpr const char* DISPLAY = "home_state_display";
        };
        struct ToolsState {
            static constexpr const char* DISPLAY = "tools_state_display";
            // The one event here whose prefix differs from its struct's name: a filter on
            // tools_state_ does not find it.
            static constexpr const char* HOMEWORK_DISPLAY = "homework_state_display";
        };
    };
};

} // namespace Sprout
