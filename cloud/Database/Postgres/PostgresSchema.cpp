#include "cloud/Database/Postgres/PostgresSchema.h"

#include <cstring>

namespace Cloud {

const char* PostgresSchema::Install()
{
    static const char* const schema =
#include "cloud/Database/Postgres/Schema.sql.inc"
        ;
    return schema;
}

const char* PostgresSchema::FromVersion1()
{
    static const char* const upgrade =
#include "cloud/Database/Postgres/SchemaFromVersion1.sql.inc"
        ;
    return upgrade;
}

const char* PostgresSchema::Rules()
{
    static const char* const rules = std::strstr(Install(), "\n-- Rules");
    return rules;
}

} // namespace Cloud
