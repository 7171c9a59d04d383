#include "cloud/Database/Postgres/PostgresSchema.h"

namespace Cloud {

const char* PostgresSchema::Install()
{
    static const char* const schema =
#include "cloud/Database/Postgres/Schema.sql.inc"
        ;
    return schema;
}

} // namespace Cloud
