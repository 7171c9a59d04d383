#pragma once

namespace Cloud {

// The tables, functions and rules of a Sprout PostgreSQL database (Schema.sql, built in).
class PostgresSchema {
public:
    static constexpr int Version = 1;
    // The statements that install the schema into an empty database, in one string.
    static const char* Install();
};

} // namespace Cloud
