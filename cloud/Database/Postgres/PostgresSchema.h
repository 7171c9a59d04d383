#pragma once

#include <string>

namespace Cloud {

// The tables, functions and rules of a Sprout PostgreSQL database (Schema.sql, built in), and how a
// database of an earlier version is brought up to date.
class PostgresSchema {
public:
    static constexpr int Version = 2;
    // The statements that install the schema into an empty database, in one string.
    static const char* Install();
    // The statements that bring a version-1 database to this version: its tables changed
    // (SchemaFromVersion1.sql), then the part of Schema.sql from the tables added in version 2 on,
    // with the rules.
    static std::string FromVersion1();
};

} // namespace Cloud
