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

std::string PostgresSchema::FromVersion1()
{
    static const char* const tables =
#include "cloud/Database/Postgres/SchemaFromVersion1.sql.inc"
        ;
    return std::string(tables) + std::strstr(Install(), "\n-- Tables added in version 2");
}

} // namespace Cloud
