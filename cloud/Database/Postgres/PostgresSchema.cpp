/*
 * Upgrade statements are cut out of the built-in install script at two of its comment headings, so
 * both paths share one text.
 */
#include "cloud/Database/Postgres/PostgresSchema.h"

#include <cstring>
#include <string>

namespace Cloud {

const char* PostgresSchema::Install()
{
    static const char* const schema =
#include "cloud/Database/Postgres/Schema.sql.inc"
        ;
    return schema;
}

std::string PostgresSchema::From(int version)
{
    static const char* const tablesFromVersion1 =
#include "cloud/Database/Postgres/SchemaFromVersion1.sql.inc"
        ;
    // Both headings must stay in the script, spelled so and in this order: the text between them
    // is copied as a pointer range.
    const char* tablesAddedInVersion2 = std::strstr(Install(), "\n-- Tables added in version 2");
    const char* rules = std::strstr(Install(), "\n-- Rules");
    std::string statements;
    if (version < 2)
        statements = std::string(tablesFromVersion1) + std::string(tablesAddedInVersion2, rules);
    // The rules run to the script's end; From(2) yields only them and the version update.
    return statements + rules + "\nUPDATE sprout.meta SET schema_version = " + std::to_string(Version) + ";\n";
}

} // namespace Cloud
