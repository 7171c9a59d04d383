#pragma once

#include <string>

namespace Cloud {

// The tables, functions and rules of a Sprout PostgreSQL database (Schema.sql, built in), and how a
// database of an earlier version is brought up to date.
class PostgresSchema {
public:
    static constexpr int Version = 3;
    // The statements that install the schema into an empty database, in one string.
    static const char* Install();
    // The statements that bring a database of an earlier version (1 or later) to this version: the
    // tables of a version-1 database changed (SchemaFromVersion1.sql) and the tables added in
    // version 2 made, then the rules of Schema.sql installed again over the older ones, since each
    // version may change them, and the version recorded.
    static std::string From(int version);
};

} // namespace Cloud
