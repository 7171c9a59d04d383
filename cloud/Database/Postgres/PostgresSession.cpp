#include "cloud/Database/Postgres/PostgresSession.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Database/Postgres/PostgresJoins.h"
#include "cloud/Database/Postgres/PostgresSignIn.h"
#include "cloud/Database/ValueCodec.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

using Parameters = std::vector<PostgresParameter>;

const char* const SelectDocument = "SELECT data FROM sprout.documents WHERE path = $1";
const char* const LockDocument = "SELECT data FROM sprout.documents WHERE path = $1 FOR UPDATE";
// The server derives each document's parent, id and scope from its path. No ON CONFLICT: with one,
// the new row must be readable already, which a classroom a teacher is making is not until it is
// made.
const char* const InsertDocument = "INSERT INTO sprout.documents(path, data) SELECT $1::text, $2::bytea"
                                   " WHERE NOT EXISTS (SELECT FROM sprout.documents WHERE path = $1::text)";
const char* const UpdateDocument = "UPDATE sprout.documents SET data = $2 WHERE path = $1";
const char* const RemoveDocument = "DELETE FROM sprout.documents WHERE path = $1";
const char* const RemoveFields = "DELETE FROM sprout.document_fields WHERE path = $1";
const char* const RemoveField = "DELETE FROM sprout.document_fields WHERE path = $1 AND name = $2";
const char* const LatestChange = "SELECT COALESCE(max(seq), 0)::bigint FROM sprout.changes";
const char* const ChangesAfter =
    "SELECT seq, path, sprout.pruned_through() FROM sprout.changes WHERE seq > $1::bigint ORDER BY seq";
const char* const PrunedThrough = "SELECT sprout.pruned_through()";
const char* const ChangeTags = "SELECT sprout.change_tags()";
const char* const WhoConnected = "SELECT row_security_active('sprout.documents'), sprout.teacher_user() IS NOT NULL";
// What must not be tried in bulk is noted first, in a transaction of its own.
const char* const NoteAttempt = "SELECT sprout.note_attempt($1, $2)";
const char* const JoinClassroom = "SELECT sprout.join_classroom($1)";
const char* const ClassroomCodeStatus = "SELECT sprout.classroom_code_status($1)";

// Who a connection is to the server's access rules.
enum class Reacher { BackOffice, Teacher, Device };

enum class Access { Read, Write, Create };

// The column an indexed value is kept in.
enum class Kind { None, Number, String, Bytes };

// The indexed form of a field value: its type's rank, then a value ordered within the rank.
struct IndexKey {
    int rank = 0;
    Kind kind = Kind::None;
    std::string value;
};

std::string NumberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same double orders as the doubles do.
    std::array<char, 32> text{};
    auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

IndexKey KeyOf(const Value& value)
{
    switch (value.Type()) {
    case ValueType::Bool: return {1, Kind::Number, *value.AsBool() ? "1" : "0"};
    case ValueType::Integer: return {2, Kind::Number, std::to_string(*value.AsInteger())};
    case ValueType::Double: return {2, Kind::Number, NumberText(*value.AsDouble())};
    case ValueType::Timestamp: return {3, Kind::Number, std::to_string(value.AsTimestamp()->Microseconds())};
    case ValueType::String: return {4, Kind::String, *value.AsString()};
    case ValueType::Array: return {5, Kind::Bytes, ValueCodec::Encode(value)};
    case ValueType::Map: return {6, Kind::Bytes, ValueCodec::Encode(value)};
    case ValueType::Null:
    case ValueType::FieldDelete: break;
    }
    return {};
}

// Queries by shape: a filter on one kind of value or none, then ascending, descending or no order.
// Documents without the ordering field have no rank and come first when ascending; ties are
// broken by id.
class QueryTexts {
public:
    // Parameters: the collection, then the filter's field, rank and value (none for null), then
    // the ordering field.
    QueryTexts()
    {
        const std::array<std::string, 4> filters = {
            "",
            " AND f.number = $4::numeric",
            " AND left(f.string, 256) = left($4, 256) AND f.string = $4",
            " AND f.bytes = $4",
        };
        const std::array<std::string, 3> orders = {
            " ORDER BY d.id",
            " ORDER BY o.rank ASC NULLS FIRST, o.number, o.string, o.bytes, d.id",
            " ORDER BY o.rank DESC NULLS LAST, o.number DESC, o.string DESC, o.bytes DESC, d.id DESC",
        };
        auto joinOrder = [](std::size_t order, int parameter) {
            return order == 0 ? std::string()
                              : " LEFT JOIN sprout.document_fields o ON o.path = d.path AND o.name = $" +
                                    std::to_string(parameter);
        };
        for (std::size_t order = 0; order < orders.size(); ++order) {
            _unfiltered[order] =
                "SELECT d.id, d.data FROM sprout.documents d" + joinOrder(order, 2) + " WHERE d.parent = $1" + orders[order];
            for (std::size_t kind = 0; kind < filters.size(); ++kind)
                _filtered[kind][order] =
                    "SELECT d.id, d.data FROM sprout.document_fields f JOIN sprout.documents d ON d.path = f.path" +
                    joinOrder(order, kind == 0 ? 4 : 5) + " WHERE f.parent = $1 AND f.name = $2 AND f.rank = $3::smallint" +
                    filters[kind] + orders[order];
        }
    }

    const char* Unfiltered(std::size_t order) const { return _unfiltered[order].c_str(); }
    const char* Filtered(Kind kind, std::size_t order) const
    {
        return _filtered[static_cast<std::size_t>(kind)][order].c_str();
    }

private:
    std::array<std::string, 3> _unfiltered;
    std::array<std::array<std::string, 3>, 4> _filtered;
};

const QueryTexts& Queries()
{
    static const QueryTexts texts;
    return texts;
}

// The index rows of a document's fields are inserted this many at a time, so that a write pays
// one round trip and one check of the access rules for the fields of most documents rather than
// one for each field.
constexpr std::size_t FieldRowsAtOnce = 16;

// The statement inserting that many index rows of one document. Parameters: the path, then each
// field's name, rank, number, string and bytes.
const char* InsertFields(std::size_t rows)
{
    static const std::array<std::string, FieldRowsAtOnce> texts = [] {
        std::array<std::string, FieldRowsAtOnce> made;
        std::string values;
        for (std::size_t row = 0; row < FieldRowsAtOnce; ++row) {
            const std::size_t first = 2 + 5 * row;
            auto parameter = [&](std::size_t offset) { return "$" + std::to_string(first + offset); };
            values += std::string(row == 0 ? " " : ", ") + "($1, " + parameter(0) + ", " + parameter(1) + "::smallint, " +
                      parameter(2) + "::numeric, " + parameter(3) + ", " + parameter(4) + ")";
            made[row] = "INSERT INTO sprout.document_fields(path, name, rank, number, string, bytes) VALUES" + values;
        }
        return made;
    }();
    return texts[rows - 1].c_str();
}


} // namespace

struct PostgresSession::Impl {
    std::unique_ptr<PostgresConnection> connection;
    std::shared_ptr<PostgresSignIn> signIn;
    std::shared_ptr<PostgresJoins> joins;
    std::uint64_t signInsFollowed = 0;
    std::optional<Reacher> reacher;
    std::set<std::string> joined; // the codes of the classrooms this connection has joined or claimed
    // The tags of the notifications worth reading the change log for, those of what the connection
    // reaches (none: every notification), looked up again before a read that follows anything
    // but such a notification: a nudge, the poll, another sign-in.
    std::optional<std::set<std::string, std::less<>>> tags;
    bool tagsStale = true;

    // Carries the session of the teacher signed in now (or none); who the connection is to the
    // access rules changes with it.
    Outcome<void> FollowSignIn()
    {
        std::uint64_t changes = 0;
        const std::string token = signIn->Current(changes);
        if (changes == signInsFollowed)
            return Outcome<void>::Success();
        if (Outcome<void> set = connection->SetSetting("sprout.session", token); !set.Ok())
            return set;
        signInsFollowed = changes;
        reacher.reset();
        joined.clear();
        tagsStale = true;
        return Outcome<void>::Success();
    }

    Outcome<void> FindReacher()
    {
        if (reacher)
            return Outcome<void>::Success();
        auto who = connection->Run(WhoConnected);
        if (!who.Ok())
            return who.Forward();
        reacher = !who.Result().Bool(0, 0) ? Reacher::BackOffice
                  : who.Result().Bool(0, 1) ? Reacher::Teacher
                                            : Reacher::Device;
        return Outcome<void>::Success();
    }

    Outcome<void> FollowTags()
    {
        if (!tagsStale)
            return Outcome<void>::Success();
        if (Outcome<void> found = FindReacher(); !found.Ok())
            return found;
        if (*reacher == Reacher::BackOffice) {
            tags.reset();
        } else {
            auto rows = connection->Run(ChangeTags);
            if (!rows.Ok())
                return rows.Forward();
            tags.emplace();
            for (int row = 0; row < rows.Result().Count(); ++row)
                tags->emplace(rows.Result().Bytes(row, 0));
        }
        tagsStale = false;
        return Outcome<void>::Success();
    }

    bool Wanted(std::string_view tag) const { return tag.empty() || !tags || tags->contains(tag); }

    // The back office reaches every document. A teacher reaches their own documents and the
    // classrooms they made: the server makes a classroom theirs when they create its document
    // under a code nobody has, which they ask about first. A device reaches a classroom once it
    // has joined it by its code, which it does the first time one of its connections touches the
    // classroom's documents. A wrong code is no failure here: the classroom's documents simply
    // stay out of reach. The server refuses codes when too many were tried.
    Outcome<void> Reach(const std::string& path, Access access)
    {
        if (Outcome<void> followed = FollowSignIn(); !followed.Ok())
            return followed;
        static const std::string classrooms = "classrooms/";
        if (path.compare(0, classrooms.size(), classrooms) != 0)
            return Outcome<void>::Success();
        const std::string code = path.substr(classrooms.size(), path.find('/', classrooms.size()) - classrooms.size());
        if (code.empty() || joined.contains(code))
            return Outcome<void>::Success();
        if (Outcome<void> found = FindReacher(); !found.Ok())
            return found;
        const bool classroomItself = path.size() == classrooms.size() + code.size();
        if (*reacher == Reacher::BackOffice || (*reacher == Reacher::Teacher && !(access != Access::Read && classroomItself)))
            return Outcome<void>::Success();
        if (*reacher == Reacher::Teacher)
            return ClaimCode(path, code, access);
        auto joinedNow = joins->Join(code, [&]() -> Outcome<bool> {
            if (auto noted = connection->Run(NoteAttempt, {"join", code}); !noted.Ok())
                return noted.Forward();
            auto answer = connection->Run(JoinClassroom, {code});
            if (!answer.Ok())
                return answer.Forward();
            return Outcome<bool>::Success(answer.Result().Bool(0, 0));
        });
        if (!joinedNow.Ok())
            return joinedNow.Forward();
        if (joinedNow.Result())
            joined.insert(code);
        return Outcome<void>::Success();
    }

    // Before a teacher writes a classroom's own document: theirs already, free to make, or
    // another's, which a creation is told as a document that exists.
    Outcome<void> ClaimCode(const std::string& path, const std::string& code, Access access)
    {
        auto status = connection->Run(ClassroomCodeStatus, {code});
        if (status.Ok() && status.Result().Bytes(0, 0) == "unnoted") {
            if (auto noted = connection->Run(NoteAttempt, {"claim", code}); !noted.Ok())
                return noted.Forward();
            status = connection->Run(ClassroomCodeStatus, {code});
        }
        if (!status.Ok())
            return status.Forward();
        const std::string_view answer = status.Result().Bytes(0, 0);
        if (answer == "own")
            joined.insert(code);
        else if (answer == "taken")
            return Outcome<void>::Failure(access == Access::Create ? AlreadyExistsError(path)
                                                                   : "the classroom " + code + " is another teacher's");
        return Outcome<void>::Success();
    }

    // One write: the body runs inside a transaction and answers whether it changed the document;
    // a change is committed, anything else rolled back.
    Outcome<void> Write(const std::string& path, Access access, const std::function<Outcome<bool>()>& body)
    {
        if (Outcome<void> reached = Reach(path, access); !reached.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + reached.Error());
        if (Outcome<void> begun = connection->Do("BEGIN"); !begun.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + begun.Error());
        Outcome<bool> changed = body();
        Outcome<void> ended = changed.Ok() && changed.Result() ? connection->Do("COMMIT") : Outcome<void>::Success();
        if (!changed.Ok() || !changed.Result() || !ended.Ok())
            connection->RollBack("the write of " + path);
        if (!changed.Ok())
            return changed.Forward();
        if (!ended.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + ended.Error());
        return Outcome<void>::Success();
    }

    // The stored bytes of a document, locked for this transaction when asked.
    Outcome<std::optional<std::string>> ReadBytes(const std::string& path, bool lock)
    {
        auto rows = connection->Run(lock ? LockDocument : SelectDocument, {path});
        if (!rows.Ok())
            return rows.Forward();
        if (rows.Result().Count() == 0)
            return Outcome<std::optional<std::string>>::Success(std::nullopt);
        return Outcome<std::optional<std::string>>::Success(std::string(rows.Result().Bytes(0, 0)));
    }

    // Writes the index rows of these fields of the document.
    Outcome<void> WriteFieldRows(const std::string& path, const std::vector<std::pair<const std::string*, const Value*>>& fields)
    {
        for (std::size_t start = 0; start < fields.size(); start += FieldRowsAtOnce) {
            const std::size_t rows = std::min(FieldRowsAtOnce, fields.size() - start);
            Parameters parameters{path};
            parameters.reserve(1 + 5 * rows);
            for (std::size_t row = start; row < start + rows; ++row) {
                const IndexKey key = KeyOf(*fields[row].second);
                auto column = [&](Kind kind) {
                    if (key.kind != kind)
                        return PostgresParameter::Null();
                    return kind == Kind::Bytes ? PostgresParameter::Bytes(key.value) : PostgresParameter(key.value);
                };
                parameters.push_back(*fields[row].first);
                parameters.push_back(std::to_string(key.rank));
                parameters.push_back(column(Kind::Number));
                parameters.push_back(column(Kind::String));
                parameters.push_back(column(Kind::Bytes));
            }
            if (auto inserted = connection->Run(InsertFields(rows), parameters); !inserted.Ok())
                return inserted.Forward();
        }
        return Outcome<void>::Success();
    }

    // Stores the whole document; false when it already held exactly these fields.
    Outcome<bool> Store(const std::string& path, const Map& fields, bool mustBeAbsent)
    {
        const std::string bytes = ValueCodec::Encode(fields);
        auto fail = [&](const std::string& error) { return Outcome<bool>::Failure("Cannot write " + path + ": " + error); };
        if (std::string error = ValueCodec::CheckSize(bytes); !error.empty())
            return fail(error);
        if (mustBeAbsent) {
            auto inserted = connection->Run(InsertDocument, {path, PostgresParameter::Bytes(bytes)});
            if (!inserted.Ok())
                return fail(inserted.Error());
            if (inserted.Result().Affected() == 0)
                return Outcome<bool>::Failure(AlreadyExistsError(path));
        } else {
            auto old = ReadBytes(path, true);
            if (!old.Ok())
                return fail(old.Error());
            if (old.Result() && *old.Result() == bytes)
                return Outcome<bool>::Success(false);
            auto stored = old.Result() ? connection->Run(UpdateDocument, {path, PostgresParameter::Bytes(bytes)})
                                       : connection->Run(InsertDocument, {path, PostgresParameter::Bytes(bytes)});
            if (stored.Ok() && stored.Result().Affected() == 0) // made by another client meanwhile
                stored = connection->Run(UpdateDocument, {path, PostgresParameter::Bytes(bytes)});
            if (!stored.Ok())
                return fail(stored.Error());
            if (auto cleared = connection->Run(RemoveFields, {path}); !cleared.Ok())
                return fail(cleared.Error());
        }
        std::vector<std::pair<const std::string*, const Value*>> indexed;
        indexed.reserve(fields.size());
        for (const auto& [name, value] : fields)
            indexed.emplace_back(&name, &value);
        if (Outcome<void> rows = WriteFieldRows(path, indexed); !rows.Ok())
            return fail(rows.Error());
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Update(const std::string& path, const Map& updates)
    {
        auto fail = [&](const std::string& error) { return Outcome<bool>::Failure("Cannot update " + path + ": " + error); };
        auto old = ReadBytes(path, true);
        if (!old.Ok())
            return fail(old.Error());
        if (!old.Result())
            return Outcome<bool>::Failure("No document to update: " + path);
        Outcome<Map> decoded = ValueCodec::DecodeFields(*old.Result());
        if (!decoded.Ok())
            return Outcome<bool>::Failure("The document " + path + " is damaged and cannot be updated");
        Map& fields = decoded.Result();
        if (!ApplyFieldUpdates(fields, updates))
            return Outcome<bool>::Success(false);
        const std::string bytes = ValueCodec::Encode(fields);
        if (std::string error = ValueCodec::CheckSize(bytes); !error.empty())
            return fail(error);
        if (auto stored = connection->Run(UpdateDocument, {path, PostgresParameter::Bytes(bytes)}); !stored.Ok())
            return fail(stored.Error());
        for (const auto& [field, value] : updates) {
            if (auto removed = connection->Run(RemoveField, {path, field}); !removed.Ok())
                return fail(removed.Error());
            if (!value.IsFieldDelete()) {
                if (Outcome<void> row = WriteFieldRows(path, {{&field, &value}}); !row.Ok())
                    return fail(row.Error());
            }
        }
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Remove(const std::string& path)
    {
        // The field rows go with the document. A document that the access rules keep is still
        // there to read: that is a refusal, not a document already gone.
        auto removed = connection->Run(RemoveDocument, {path});
        if (!removed.Ok())
            return Outcome<bool>::Failure("Cannot delete " + path + ": " + removed.Error());
        if (removed.Result().Affected() > 0)
            return Outcome<bool>::Success(true);
        auto kept = ReadBytes(path, false);
        if (kept.Ok() && kept.Result())
            return Outcome<bool>::Failure("Cannot delete " + path + ": this connection may not delete it");
        return Outcome<bool>::Success(false);
    }
};

PostgresSession::PostgresSession(std::unique_ptr<PostgresConnection> connection, std::shared_ptr<PostgresSignIn> signIn,
                                 std::shared_ptr<PostgresJoins> joins)
    : _impl(std::make_unique<Impl>())
{
    _impl->connection = std::move(connection);
    _impl->signIn = std::move(signIn);
    _impl->joins = std::move(joins);
}

PostgresSession::~PostgresSession() = default;

void PostgresSession::GetDocument(const std::string& path, Completion<std::optional<Map>> done)
{
    if (Outcome<void> reached = _impl->Reach(path, Access::Read); !reached.Ok())
        return done(Outcome<std::optional<Map>>::Failure("Cannot read " + path + ": " + reached.Error()));
    auto bytes = _impl->ReadBytes(path, false);
    if (!bytes.Ok())
        return done(Outcome<std::optional<Map>>::Failure("Cannot read " + path + ": " + bytes.Error()));
    if (!bytes.Result())
        return done(Outcome<std::optional<Map>>::Success(std::nullopt));
    Outcome<Map> fields = ValueCodec::DecodeFields(*bytes.Result());
    if (!fields.Ok())
        return done(Outcome<std::optional<Map>>::Failure("The document " + path + " is damaged"));
    done(Outcome<std::optional<Map>>::Success(std::move(fields.Result())));
}

void PostgresSession::RunQuery(const QuerySpec& spec, Completion<std::vector<StoredDocument>> done)
{
    if (Outcome<void> reached = _impl->Reach(spec.CollectionPath, Access::Read); !reached.Ok())
        return done(Outcome<std::vector<StoredDocument>>::Failure("Cannot read " + spec.CollectionPath + ": " +
                                                                  reached.Error()));
    const std::size_t order = !spec.OrderField ? 0 : spec.Direction == SortDirection::Ascending ? 1 : 2;
    Parameters parameters{spec.CollectionPath};
    const char* sql = Queries().Unfiltered(order);
    if (spec.FilterField) {
        IndexKey key = KeyOf(spec.FilterValue);
        sql = Queries().Filtered(key.kind, order);
        parameters.push_back(*spec.FilterField);
        parameters.push_back(std::to_string(key.rank));
        if (key.kind != Kind::None)
            parameters.push_back(key.kind == Kind::Bytes ? PostgresParameter::Bytes(std::move(key.value))
                                                         : PostgresParameter(std::move(key.value)));
    }
    if (spec.OrderField)
        parameters.push_back(*spec.OrderField);
    auto rows = _impl->connection->Run(sql, parameters);
    if (!rows.Ok())
        return done(
            Outcome<std::vector<StoredDocument>>::Failure("Cannot read " + spec.CollectionPath + ": " + rows.Error()));
    std::vector<StoredDocument> documents;
    documents.reserve(static_cast<std::size_t>(rows.Result().Count()));
    for (int row = 0; row < rows.Result().Count(); ++row) {
        StoredDocument document{std::string(rows.Result().Bytes(row, 0)), {}};
        Outcome<Map> fields = ValueCodec::DecodeFields(rows.Result().Bytes(row, 1));
        if (!fields.Ok())
            return done(Outcome<std::vector<StoredDocument>>::Failure(
                "The document " + spec.CollectionPath + "/" + document.Id + " is damaged"));
        document.Fields = std::move(fields.Result());
        documents.push_back(std::move(document));
    }
    done(Outcome<std::vector<StoredDocument>>::Success(std::move(documents)));
}

void PostgresSession::SetDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, Access::Write, [&] { return _impl->Store(path, fields, false); }));
}

void PostgresSession::CreateDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, Access::Create, [&] { return _impl->Store(path, fields, true); }));
}

void PostgresSession::UpdateFields(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, Access::Write, [&] { return _impl->Update(path, fields); }));
}

void PostgresSession::DeleteDocument(const std::string& path, Completion<void> done)
{
    done(_impl->Write(path, Access::Write, [&] { return _impl->Remove(path); }));
}

Outcome<ChangeBatch> PostgresSession::ReadChanges(std::optional<std::uint64_t> after)
{
    if (Outcome<void> followed = _impl->FollowSignIn(); !followed.Ok())
        return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + followed.Error());
    if (_hearing) {
        if (Outcome<void> tagged = _impl->FollowTags(); !tagged.Ok())
            return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + tagged.Error());
    }
    ChangeBatch batch;
    if (!after) {
        auto latest = _impl->connection->Run(LatestChange);
        if (!latest.Ok())
            return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + latest.Error());
        batch.Latest = static_cast<std::uint64_t>(latest.Result().Integer(0, 0));
        return Outcome<ChangeBatch>::Success(std::move(batch));
    }
    auto rows = _impl->connection->Run(ChangesAfter, {std::to_string(*after)});
    if (!rows.Ok())
        return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + rows.Error());
    // Changes the reader may not see leave gaps, so pruning is told by the log's own mark.
    std::int64_t pruned = 0;
    if (rows.Result().Count() > 0) {
        pruned = rows.Result().Integer(0, 2);
    } else {
        auto mark = _impl->connection->Run(PrunedThrough);
        if (!mark.Ok())
            return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + mark.Error());
        pruned = mark.Result().Integer(0, 0);
    }
    batch.Complete = static_cast<std::int64_t>(*after) >= pruned;
    batch.Latest = *after;
    for (int row = 0; row < rows.Result().Count(); ++row) {
        batch.Latest = static_cast<std::uint64_t>(rows.Result().Integer(row, 0));
        batch.DocumentPaths.emplace_back(rows.Result().Bytes(row, 1));
    }
    return Outcome<ChangeBatch>::Success(std::move(batch));
}

void PostgresSession::HearChanges()
{
    if (_hearing)
        return;
    if (Outcome<void> listening = _impl->connection->Listen("sprout_changes"); !listening.Ok()) {
        // Listeners still follow changes, at the polling interval.
        Engine::Log::Warning("Live listeners cannot hear of changes at once: " + listening.Error());
        return;
    }
    _hearing = true;
}

bool PostgresSession::WaitForChange(std::chrono::milliseconds timeout)
{
    if (!_hearing)
        return DatabaseSession::WaitForChange(timeout);
    // Another classroom's change wakes the connection, not the client.
    const bool told = _impl->connection->WaitForNotification(static_cast<int>(timeout.count()),
                                                             [this](std::string_view tag) { return _impl->Wanted(tag); });
    if (!told)
        _impl->tagsStale = true;
    return told;
}

void PostgresSession::Interrupt()
{
    if (_hearing)
        _impl->connection->Interrupt();
    else
        DatabaseSession::Interrupt();
}

} // namespace Cloud
