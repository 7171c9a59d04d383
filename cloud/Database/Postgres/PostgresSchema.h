#pragma once

namespace Cloud {

// The tables, functions and rules of a Sprout PostgreSQL database (Schema.sql, built in), and how a
// database of an earlier version is brought up to date.
class PostgresSchema {
public:
    static constexpr int Version = 2;
    // The statements that install the schema into an empty database, in one string.
    static const char* Install();
    // What a version-1 database's tables need to become this version's (SchemaFromVersion1.sql);
    // the rules follow.
    static const char* FromVersion1();
    // The functions, triggers, access rules and grants: the part of the schema after its tables,
    // installed again over an older database's.
    static const char* Rules();
};

} // namespace Cloud
