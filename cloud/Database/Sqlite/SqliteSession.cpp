#include "cloud/Database/Sqlite/SqliteSession.h"

#include <functional>
#include <initializer_list>
#include <unordered_map>

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Database/Sqlite/SqliteConnection.h"
#include "cloud/Database/ValueCodec.h"

namespace Cloud {

namespace {

// How many changes the log keeps: a client further behind re-reads all its listeners.
constexpr qint64 KeptChanges = 10000;
constexpr qint64 PruneEvery = 1000;

const char* const SelectDocument = "SELECT data FROM documents WHERE path = ?";
const char* const UpsertDocument =
    "INSERT INTO documents(path, parent, id, data) VALUES(?, ?, ?, ?)"
    " ON CONFLICT(path) DO UPDATE SET data = excluded.data";
const char* const RemoveDocument = "DELETE FROM documents WHERE path = ?";
const char* const RemoveFields = "DELETE FROM document_fields WHERE path = ?";
const char* const RemoveField = "DELETE FROM document_fields WHERE path = ? AND name = ?";
const char* const InsertField = "INSERT INTO document_fields(path, parent, name, rank, value) VALUES(?, ?, ?, ?, ?)";
const char* const InsertChange = "INSERT INTO changes(path) VALUES(?)";
const char* const PruneChanges = "DELETE FROM changes WHERE seq <= ?";
const char* const LatestChange = "SELECT COALESCE(MAX(seq), 0) FROM changes";
const char* const ChangesAfter = "SELECT seq, path FROM changes WHERE seq > ? ORDER BY seq";

// Queries by shape. Documents without the ordering field have a null rank and come first when
// ascending; ties are broken by id.
const char* const ListAll = "SELECT id, data FROM documents WHERE parent = ? ORDER BY id";
const char* const ListEqual =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ? ORDER BY d.id";
const char* const ListOrderedAscending =
    "SELECT d.id, d.data FROM documents d"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE d.parent = ? ORDER BY o.rank, o.value, d.id";
const char* const ListOrderedDescending =
    "SELECT d.id, d.data FROM documents d"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE d.parent = ? ORDER BY o.rank DESC, o.value DESC, d.id DESC";
const char* const ListEqualOrderedAscending =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ? ORDER BY o.rank, o.value, d.id";
const char* const ListEqualOrderedDescending =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ?"
    " ORDER BY o.rank DESC, o.value DESC, d.id DESC";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string IdOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The indexed form of a field value: its type's rank, then a value SQLite orders within the rank.
struct IndexKey {
    int rank;
    QVariant value;
};

IndexKey KeyOf(const Value& value)
{
    switch (value.Type()) {
    case ValueType::Bool: return {1, QVariant(*value.AsBool() ? 1 : 0)};
    case ValueType::Integer: return {2, QVariant(static_cast<qlonglong>(*value.AsInteger()))};
    case ValueType::Double: return {2, QVariant(*value.AsDouble())};
    case ValueType::Timestamp: return {3, QVariant(static_cast<qlonglong>(value.AsTimestamp()->Microseconds()))};
    case ValueType::String: return {4, QVariant(Q(*value.AsString()))};
    case ValueType::Array: return {5, QVariant(Bytes(ValueCodec::Encode(value)))};
    case ValueType::Map: return {6, QVariant(Bytes(ValueCodec::Encode(value)))};
    case ValueType::Null:
    case ValueType::FieldDelete: break;
    }
    return {0, QVariant()};
}

} // namespace

struct SqliteSession::Impl {
    std::unique_ptr<SqliteConnection> connection;
    QSqlDatabase database;
    std::unordered_map<const char*, std::unique_ptr<QSqlQuery>> statements;

    // Runs one statement of the fixed set above with bound parameters. The query stays readable
    // until the next use of the same statement; Finish releases it.
    QSqlQuery* Run(const char* sql, std::initializer_list<QVariant> parameters, std::string& error)
    {
        auto& statement = statements[sql];
        if (!statement) {
            statement = std::make_unique<QSqlQuery>(database);
            statement->setForwardOnly(true);
            if (!statement->prepare(sql)) {
                error = statement->lastError().text().toStdString();
                statement.reset();
                return nullptr;
            }
        }
        int position = 0;
        for (const QVariant& parameter : parameters)
            statement->bindValue(position++, parameter);
        if (!statement->exec()) {
            error = statement->lastError().text().toStdString();
            statement->finish();
            return nullptr;
        }
        return statement.get();
    }

    bool Do(const char* sql, std::initializer_list<QVariant> parameters, std::string& error)
    {
        QSqlQuery* query = Run(sql, parameters, error);
        if (query)
            query->finish();
        return query != nullptr;
    }

    // The stored bytes of a document; false on error, `found` false when absent.
    bool ReadBytes(const std::string& path, QByteArray& bytes, bool& found, std::string& error)
    {
        QSqlQuery* query = Run(SelectDocument, {Q(path)}, error);
        if (!query)
            return false;
        found = query->next();
        if (found)
            bytes = query->value(0).toByteArray();
        query->finish();
        return true;
    }

    bool ExecPlain(const char* sql, std::string& error)
    {
        QSqlQuery query(database);
        if (query.exec(sql))
            return true;
        error = query.lastError().text().toStdString();
        return false;
    }

    // One write: the body runs inside an immediate transaction and answers whether it changed the
    // document; a change is logged and committed, anything else rolled back.
    Outcome<void> Write(const std::string& path, const std::function<Outcome<bool>()>& body)
    {
        std::string error;
        if (!ExecPlain("BEGIN IMMEDIATE", error))
            return Outcome<void>::Failure("Cannot write " + path + ": " + error);
        Outcome<bool> changed = body();
        bool ok = changed.Ok();
        if (ok && changed.Result()) {
            QSqlQuery* change = Run(InsertChange, {Q(path)}, error);
            ok = change != nullptr;
            if (ok) {
                const qint64 sequence = change->lastInsertId().toLongLong();
                change->finish();
                if (sequence % PruneEvery == 0)
                    ok = Do(PruneChanges, {QVariant(sequence - KeptChanges)}, error);
            }
        }
        if (ok && changed.Result())
            ok = ExecPlain("COMMIT", error);
        if (!ok || !changed.Result()) {
            std::string ignored;
            ExecPlain("ROLLBACK", ignored);
        }
        if (!changed.Ok())
            return Outcome<void>::Failure(changed.Error());
        if (!ok)
            return Outcome<void>::Failure("Cannot write " + path + ": " + error);
        return Outcome<void>::Success();
    }

    bool WriteFieldRow(const std::string& path, const std::string& parent, const std::string& name, const Value& value,
                       std::string& error)
    {
        const IndexKey key = KeyOf(value);
        return Do(InsertField, {Q(path), Q(parent), Q(name), QVariant(key.rank), key.value}, error);
    }

    // Stores the whole document; false when it already held exactly these fields.
    Outcome<bool> Store(const std::string& path, const Map& fields, bool mustBeAbsent)
    {
        std::string error;
        QByteArray old;
        bool found = false;
        if (!ReadBytes(path, old, found, error))
            return Outcome<bool>::Failure("Cannot write " + path + ": " + error);
        if (found && mustBeAbsent)
            return Outcome<bool>::Failure("The document " + path + " already exists");
        const std::string bytes = ValueCodec::Encode(fields);
        if (found && old == Bytes(bytes))
            return Outcome<bool>::Success(false);
        const std::string parent = ParentOf(path);
        bool ok = Do(UpsertDocument, {Q(path), Q(parent), Q(IdOf(path)), QVariant(Bytes(bytes))}, error) &&
                  Do(RemoveFields, {Q(path)}, error);
        for (auto it = fields.begin(); ok && it != fields.end(); ++it)
            ok = WriteFieldRow(path, parent, it->first, it->second, error);
        if (!ok)
            return Outcome<bool>::Failure("Cannot write " + path + ": " + error);
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Update(const std::string& path, const std::string& field, const Value& value)
    {
        std::string error;
        QByteArray old;
        bool found = false;
        if (!ReadBytes(path, old, found, error))
            return Outcome<bool>::Failure("Cannot update " + path + ": " + error);
        if (!found)
            return Outcome<bool>::Failure("No document to update: " + path);
        Outcome<Map> decoded = ValueCodec::DecodeFields(std::string_view(old.constData(), old.size()));
        if (!decoded.Ok())
            return Outcome<bool>::Failure("The document " + path + " is damaged and cannot be updated");
        Map& fields = decoded.Result();
        if (value.IsFieldDelete()) {
            if (fields.erase(field) == 0)
                return Outcome<bool>::Success(false);
        } else {
            auto existing = fields.find(field);
            if (existing != fields.end() && existing->second == value)
                return Outcome<bool>::Success(false);
            fields.insert_or_assign(field, value);
        }
        const std::string parent = ParentOf(path);
        bool ok = Do(UpsertDocument, {Q(path), Q(parent), Q(IdOf(path)), QVariant(Bytes(ValueCodec::Encode(fields)))},
                     error) &&
                  Do(RemoveField, {Q(path), Q(field)}, error);
        if (ok && !value.IsFieldDelete())
            ok = WriteFieldRow(path, parent, field, value, error);
        if (!ok)
            return Outcome<bool>::Failure("Cannot update " + path + ": " + error);
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Remove(const std::string& path)
    {
        std::string error;
        QSqlQuery* query = Run(RemoveDocument, {Q(path)}, error);
        if (!query)
            return Outcome<bool>::Failure("Cannot delete " + path + ": " + error);
        const bool removed = query->numRowsAffected() > 0;
        query->finish();
        if (removed && !Do(RemoveFields, {Q(path)}, error))
            return Outcome<bool>::Failure("Cannot delete " + path + ": " + error);
        return Outcome<bool>::Success(removed);
    }
};

SqliteSession::SqliteSession(std::unique_ptr<SqliteConnection> connection) : _impl(std::make_unique<Impl>())
{
    _impl->database = QSqlDatabase::database(Q(connection->Name()), false);
    _impl->connection = std::move(connection);
}

SqliteSession::~SqliteSession()
{
    // Statements and the handle go before the connection is removed.
    _impl->statements.clear();
    _impl->database = QSqlDatabase();
}

void SqliteSession::GetDocument(const std::string& path, Completion<std::optional<Map>> done)
{
    std::string error;
    QByteArray bytes;
    bool found = false;
    if (!_impl->ReadBytes(path, bytes, found, error))
        return done(Outcome<std::optional<Map>>::Failure("Cannot read " + path + ": " + error));
    if (!found)
        return done(Outcome<std::optional<Map>>::Success(std::nullopt));
    Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(bytes.constData(), bytes.size()));
    if (!fields.Ok())
        return done(Outcome<std::optional<Map>>::Failure("The document " + path + " is damaged"));
    done(Outcome<std::optional<Map>>::Success(std::move(fields.Result())));
}

void SqliteSession::RunQuery(const QuerySpec& spec, Completion<std::vector<StoredDocument>> done)
{
    const bool descending = spec.Direction == SortDirection::Descending;
    const QVariant parent = Q(spec.CollectionPath);
    std::string error;
    QSqlQuery* query = nullptr;
    if (spec.FilterField) {
        const IndexKey key = KeyOf(spec.FilterValue);
        const QVariant name = Q(*spec.FilterField);
        if (spec.OrderField)
            query = _impl->Run(descending ? ListEqualOrderedDescending : ListEqualOrderedAscending,
                               {Q(*spec.OrderField), parent, name, QVariant(key.rank), key.value}, error);
        else
            query = _impl->Run(ListEqual, {parent, name, QVariant(key.rank), key.value}, error);
    } else if (spec.OrderField) {
        query = _impl->Run(descending ? ListOrderedDescending : ListOrderedAscending, {Q(*spec.OrderField), parent},
                           error);
    } else {
        query = _impl->Run(ListAll, {parent}, error);
    }
    if (!query)
        return done(Outcome<std::vector<StoredDocument>>::Failure("Cannot read " + spec.CollectionPath + ": " + error));

    std::vector<StoredDocument> documents;
    std::string damaged;
    while (query->next()) {
        StoredDocument document{query->value(0).toString().toStdString(), {}};
        const QByteArray bytes = query->value(1).toByteArray();
        Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(bytes.constData(), bytes.size()));
        if (!fields.Ok()) {
            damaged = spec.CollectionPath + "/" + document.Id;
            break;
        }
        document.Fields = std::move(fields.Result());
        documents.push_back(std::move(document));
    }
    query->finish();
    if (!damaged.empty())
        return done(Outcome<std::vector<StoredDocument>>::Failure("The document " + damaged + " is damaged"));
    done(Outcome<std::vector<StoredDocument>>::Success(std::move(documents)));
}

void SqliteSession::SetDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Store(path, fields, false); }));
}

void SqliteSession::CreateDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Store(path, fields, true); }));
}

void SqliteSession::UpdateField(const std::string& path, const std::string& field, const Value& value,
                                Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Update(path, field, value); }));
}

void SqliteSession::DeleteDocument(const std::string& path, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Remove(path); }));
}

Outcome<ChangeBatch> SqliteSession::ReadChanges(std::optional<std::uint64_t> after)
{
    std::string error;
    ChangeBatch batch;
    if (!after) {
        QSqlQuery* query = _impl->Run(LatestChange, {}, error);
        if (!query)
            return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + error);
        batch.Latest = query->next() ? query->value(0).toULongLong() : 0;
        query->finish();
        return Outcome<ChangeBatch>::Success(std::move(batch));
    }
    QSqlQuery* query = _impl->Run(ChangesAfter, {QVariant(static_cast<qulonglong>(*after))}, error);
    if (!query)
        return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + error);
    batch.Latest = *after;
    while (query->next()) {
        const std::uint64_t sequence = query->value(0).toULongLong();
        // Sequences have no gaps; one here means the log was pruned past the cursor.
        if (batch.DocumentPaths.empty() && sequence != *after + 1)
            batch.Complete = false;
        batch.Latest = sequence;
        batch.DocumentPaths.push_back(query->value(1).toString().toStdString());
    }
    query->finish();
    return Outcome<ChangeBatch>::Success(std::move(batch));
}

} // namespace Cloud
