/*
 * Carries out document reads and writes through prepared Qt Sql statements cached in Impl, on one
 * connection. A public write method passes a body (Store, Update or Remove) to Write, which opens
 * a transaction or savepoint, runs the body, logs the path in the changes table and commits only
 * if something changed. Finish then delivers the outcome, or holds it while WriteTogether runs.
 * After a commit the file's other users are told through SqliteChangeSignal, and ReadChanges lets
 * a listener catch up from the sequence number it last saw.
 */
#include "cloud/Database/Sqlite/SqliteSession.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Database/QueryOrder.h"
#include "cloud/Database/Sqlite/SqliteChangeSignal.h"
#include "cloud/Database/Sqlite/SqliteConnection.h"
#include "cloud/Database/ValueCodec.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// How many changes the log keeps: a client further behind re-reads all its listeners.
constexpr qint64 KeptChanges = 10000;
// The log is trimmed only when a sequence number is a multiple of this, so it grows from 10000
// rows to just under 11000 between trims.
constexpr qint64 PruneEvery = 1000;

// Transactions; among writes that go together, each of them is a savepoint.
const char* const Begin = "BEGIN IMMEDIATE";
const char* const Commit = "COMMIT";
const char* const RollBack = "ROLLBACK";
const char* const Savepoint = "SAVEPOINT write";
const char* const ReleaseSavepoint = "RELEASE write";
// This undoes the work but leaves the savepoint open, so Undo has to release it afterwards.
const char* const RollBackToSavepoint = "ROLLBACK TO write";
const char* const SelectDocument = "SELECT data FROM documents WHERE parent = ? AND id = ?";
const char* const UpsertDocument =
    "INSERT INTO documents(parent, id, data) VALUES(?, ?, ?)"
    " ON CONFLICT(parent, id) DO UPDATE SET data = excluded.data";
const char* const RemoveDocument = "DELETE FROM documents WHERE parent = ? AND id = ?";
const char* const InsertChange = "INSERT INTO changes(path) VALUES(?)";
const char* const PruneChanges = "DELETE FROM changes WHERE seq <= ?";
// COALESCE turns an empty log into 0, a cursor from which the first change, 1, follows without a
// gap.
const char* const LatestChange = "SELECT COALESCE(MAX(seq), 0) FROM changes";
const char* const ChangesAfter = "SELECT seq, path FROM changes WHERE seq > ? ORDER BY seq";
const char* const ListCollection = "SELECT id, data FROM documents WHERE parent = ? ORDER BY id";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Passing the size keeps zero bytes inside the encoded document.
QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// For "a/b/c/d" the parent is "a/b/c" and the id "d". Without a slash, both functions return the
// whole path.
QString ParentOf(const std::string& path) { return Q(path.substr(0, path.rfind('/'))); }
QString IdOf(const std::string& path) { return Q(path.substr(path.rfind('/') + 1)); }

} // namespace

// The connection is declared first and so destroyed last, after everything that uses it.
struct SqliteSession::Impl {
    std::unique_ptr<SqliteConnection> connection;
    std::chrono::milliseconds pollInterval{};
    std::unique_ptr<SqliteChangeSignal> signal;
    QSqlDatabase database;
    // Keyed by the pointer, not the text, so callers must pass the constants above.
    std::unordered_map<const char*, std::unique_ptr<QSqlQuery>> statements;

    // A statement that failed in any way is dropped, not kept: the next use prepares it afresh
    // instead of running one the driver may have left in a broken state.
    template <class T>
    Outcome<T> Drop(const char* sql, const QSqlQuery& statement)
    {
        // The text is copied before the erase, which destroys the query that `statement` refers
        // to.
        std::string error = statement.lastError().text().toStdString();
        statements.erase(sql);
        return Outcome<T>::Failure(std::move(error));
    }

    // Runs one statement of the fixed set above with bound parameters. The query stays readable
    // until the next use of the same statement; Release ends it.
    Outcome<QSqlQuery*> Run(const char* sql, std::initializer_list<QVariant> parameters)
    {
        // The first use of a statement inserts an empty slot here, which is then filled and
        // prepared.
        auto& statement = statements[sql];
        if (!statement) {
            statement = std::make_unique<QSqlQuery>(database);
            // Rows are read once, in order, so Qt need not cache them; this has to be set before
            // the query is prepared.
            statement->setForwardOnly(true);
            if (!statement->prepare(sql))
                return Drop<QSqlQuery*>(sql, *statement);
        }
        // Positions count from 0 and follow the question marks in the SQL, so the order of the
        // parameters matters.
        int position = 0;
        for (const QVariant& parameter : parameters)
            statement->bindValue(position++, parameter);
        if (!statement->exec())
            return Drop<QSqlQuery*>(sql, *statement);
        return Outcome<QSqlQuery*>::Success(statement.get());
    }

    // Ends a read: a row that could not be stepped to is an error, never the end of the rows.
    Outcome<void> Release(const char* sql, QSqlQuery& query)
    {
        // next() returns false both at the end and on an error; only lastError tells the two
        // apart.
        if (query.lastError().isValid())
            return Drop<void>(sql, query);
        // Resets the statement but keeps it prepared. A SELECT left open would hold its read
        // transaction, and with it an old view of the file.
        query.finish();
        return Outcome<void>::Success();
    }

    Outcome<void> Do(const char* sql, std::initializer_list<QVariant> parameters)
    {
        Outcome<QSqlQuery*> query = Run(sql, parameters);
        if (!query.Ok())
            return query.Forward();
        query.Result()->finish();
        return Outcome<void>::Success();
    }

    // Runs a reading statement and hands each row to onRow, which may end the read with an error.
    Outcome<void> ForEachRow(const char* sql, std::initializer_list<QVariant> parameters,
                             const std::function<Outcome<void>(const QSqlQuery&)>& onRow)
    {
        // onRow must not run the same statement: the cache holds one query for each, and running
        // it again would restart the read in progress.
        Outcome<QSqlQuery*> run = Run(sql, parameters);
        if (!run.Ok())
            return run.Forward();
        QSqlQuery& query = *run.Result();
        while (query.next()) {
            if (Outcome<void> row = onRow(query); !row.Ok()) {
                // The caller rejected the row but the statement itself did not fail, so it is
                // reset and stays cached.
                query.finish();
                return row;
            }
        }
        return Release(sql, query);
    }

    // The stored bytes of a document; none when it is absent.
    Outcome<std::optional<QByteArray>> ReadBytes(const std::string& path)
    {
        // Stays empty unless a row arrives, so an absent document differs from one stored with
        // zero bytes.
        std::optional<QByteArray> bytes;
        Outcome<void> read = ForEachRow(SelectDocument, {ParentOf(path), IdOf(path)}, [&](const QSqlQuery& row) {
            bytes = row.value(0).toByteArray();
            return Outcome<void>::Success();
        });
        if (!read.Ok())
            return read.Forward();
        return Outcome<std::optional<QByteArray>>::Success(std::move(bytes));
    }

    // While writes go together (see WriteTogether): their completions, held until the commit.
    struct Held {
        Completion<void> done;
        Outcome<void> outcome;
    };
    bool announce = false; // a change was committed, or will be with the writes held
    // True for the whole of WriteTogether, even when its transaction could not begin or has ended
    // early; `together` is true only while that transaction is open.
    bool holding = false;
    bool together = false;              // inside the shared transaction
    std::optional<std::string> refusal; // why the shared transaction could not begin
    std::vector<Held> held;

    void Finish(Completion<void> done, Outcome<void> outcome)
    {
        if (holding)
            held.push_back({std::move(done), std::move(outcome)});
        else
            done(std::move(outcome));
    }

    // The writes held so far were not committed after all.
    void Lose(const std::string& error)
    {
        // Only successes are turned into failures; a write that had already failed keeps its own
        // message.
        for (Held& write : held) {
            if (write.outcome.Ok())
                write.outcome = Outcome<void>::Failure("Cannot write: " + error);
        }
    }

    // One write: the body runs inside an immediate transaction (or, among writes that go
    // together, inside a savepoint of theirs) and answers whether it changed the document; a
    // change is logged and committed, anything else rolled back.
    Outcome<void> Write(const std::string& path, const std::function<Outcome<bool>()>& body)
    {
        if (refusal)
            return Outcome<void>::Failure("Cannot write " + path + ": " + *refusal);
        const bool nested = together;
        // BEGIN IMMEDIATE takes the write lock before the body reads, so no other process can
        // change the document between the body's read and its write.
        if (Outcome<void> begun = Do(nested ? Savepoint : Begin, {}); !begun.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + begun.Error());
        Outcome<bool> changed = body();
        Outcome<void> logged = Outcome<void>::Success();
        if (changed.Ok() && changed.Result()) {
            Outcome<QSqlQuery*> change = Run(InsertChange, {Q(path)});
            if (change.Ok()) {
                // The id has to be read before finish(), which makes the query inactive.
                const qint64 sequence = change.Result()->lastInsertId().toLongLong();
                change.Result()->finish();
                // At sequence 12000 this deletes rows up to 2000 and keeps 2001 to 12000. At 1000
                // the bound is -9000 and nothing goes. A failed trim fails the write too, since
                // both share the transaction.
                if (sequence % PruneEvery == 0)
                    logged = Do(PruneChanges, {QVariant(sequence - KeptChanges)});
            } else {
                logged = Outcome<void>::Failure(change.Error());
            }
            // The document and its log row take effect together, so a listener reading the log
            // never finds one without the other.
            if (logged.Ok())
                logged = Do(nested ? ReleaseSavepoint : Commit, {});
            if (logged.Ok())
                announce = true;
        }
        // An unchanged document also comes here, because the transaction or savepoint opened above
        // must be closed either way. After a failed commit the transaction may still be open.
        if (!changed.Ok() || !changed.Result() || !logged.Ok())
            Undo(path, nested);
        // Among writes that go together the flag stays set, and WriteTogether announces once after
        // the shared commit.
        if (announce && !together) {
            announce = false;
            SqliteChangeSignal::Announce(connection->Path());
        }
        if (!changed.Ok())
            return changed.Forward();
        if (!logged.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + logged.Error());
        return Outcome<void>::Success();
    }

    // Closes what Write opened. A failure here is logged, not returned, so the caller still gets
    // the outcome of the write itself.
    void Undo(const std::string& path, bool nested)
    {
        if (!nested) {
            if (Outcome<void> undone = Do(RollBack, {}); !undone.Ok())
                Engine::Log::Warning("Cannot roll back a write of " + path + ": " + undone.Error());
            return;
        }
        Outcome<void> undone = Do(RollBackToSavepoint, {});
        if (undone.Ok())
            undone = Do(ReleaseSavepoint, {});
        if (undone.Ok())
            return;
        // The store ended the shared transaction itself: what it held is gone, and the writes
        // after this one commit on their own.
        Engine::Log::Warning("Cannot roll back a write of " + path + ": " + undone.Error());
        // SQLite can roll back a whole transaction on errors such as a full disk, so this may find
        // nothing to end; that case is only logged as information.
        if (Outcome<void> ended = Do(RollBack, {}); !ended.Ok())
            Engine::Log::Info("No shared transaction was left to roll back: " + ended.Error());
        Lose(undone.Error());
        // `holding` stays true: later writes of the group use their own BEGIN and COMMIT, but
        // their completions still wait for WriteTogether to end.
        announce = together = false;
    }

    Outcome<void> Put(const std::string& path, const std::string& bytes)
    {
        // An empty string means the size is accepted; anything else is the error, and nothing is
        // written.
        if (std::string error = ValueCodec::CheckSize(bytes); !error.empty())
            return Outcome<void>::Failure(error);
        return Do(UpsertDocument, {ParentOf(path), IdOf(path), QVariant(Bytes(bytes))});
    }

    // Stores the whole document; false when it already held exactly these fields.
    Outcome<bool> Store(const std::string& path, const Map& fields, bool mustBeAbsent)
    {
        // The read runs inside Write's transaction, so the answer to whether the document exists
        // still holds when Put runs.
        Outcome<std::optional<QByteArray>> old = ReadBytes(path);
        if (!old.Ok())
            return Outcome<bool>::Failure("Cannot write " + path + ": " + old.Error());
        if (old.Result() && mustBeAbsent)
            return Outcome<bool>::Failure(AlreadyExistsError(path));
        const std::string bytes = ValueCodec::Encode(fields);
        // Compares the encoded bytes. False makes Write roll back and log nothing, so saving the
        // same content again wakes no listener.
        if (old.Result() && *old.Result() == Bytes(bytes))
            return Outcome<bool>::Success(false);
        if (Outcome<void> put = Put(path, bytes); !put.Ok())
            return Outcome<bool>::Failure("Cannot write " + path + ": " + put.Error());
        return Outcome<bool>::Success(true);
    }

    // Reads, changes and rewrites the whole document. Unlike Store it needs an existing one, and
    // stored bytes that cannot be decoded are left as they are.
    Outcome<bool> Update(const std::string& path, const Map& updates)
    {
        Outcome<std::optional<QByteArray>> old = ReadBytes(path);
        if (!old.Ok())
            return Outcome<bool>::Failure("Cannot update " + path + ": " + old.Error());
        if (!old.Result())
            return Outcome<bool>::Failure("No document to update: " + path);
        const QByteArray& stored = *old.Result();
        Outcome<Map> decoded = ValueCodec::DecodeFields(std::string_view(stored.constData(), stored.size()));
        if (!decoded.Ok())
            return Outcome<bool>::Failure("The document " + path + " is damaged and cannot be updated");
        Map& fields = decoded.Result();
        // False means the updates left the fields as they were, so nothing is encoded or logged.
        if (!ApplyFieldUpdates(fields, updates))
            return Outcome<bool>::Success(false);
        if (Outcome<void> put = Put(path, ValueCodec::Encode(fields)); !put.Ok())
            return Outcome<bool>::Failure("Cannot update " + path + ": " + put.Error());
        return Outcome<bool>::Success(true);
    }

    // Needs no read first: the number of deleted rows tells whether the document existed. Deleting
    // an absent one succeeds without a change.
    Outcome<bool> Remove(const std::string& path)
    {
        Outcome<QSqlQuery*> query = Run(RemoveDocument, {ParentOf(path), IdOf(path)});
        if (!query.Ok())
            return Outcome<bool>::Failure("Cannot delete " + path + ": " + query.Error());
        // Read before finish(), after which the query is inactive and reports -1.
        const bool removed = query.Result()->numRowsAffected() > 0;
        query.Result()->finish();
        return Outcome<bool>::Success(removed);
    }
};

SqliteSession::SqliteSession(std::unique_ptr<SqliteConnection> connection, std::chrono::milliseconds pollInterval)
    : _impl(std::make_unique<Impl>())
{
    _impl->pollInterval = pollInterval;
    // `false` asks for the handle without opening it, as the connection is already open. This must
    // come before the move below, which empties `connection`.
    _impl->database = QSqlDatabase::database(Q(connection->Name()), false);
    _impl->connection = std::move(connection);
}

SqliteSession::~SqliteSession()
{
    // The signal goes first because its callback captures this session.
    _impl->signal.reset();
    // Statements and the handle go before the connection is removed.
    _impl->statements.clear();
    _impl->database = QSqlDatabase();
}

// An absent document is a success holding no value; only a failed read or undecodable bytes are
// failures. Inside WriteTogether this sees the group's uncommitted writes, being on the same
// connection, and its completion is not held.
void SqliteSession::GetDocument(const std::string& path, Completion<std::optional<Map>> done)
{
    Outcome<std::optional<QByteArray>> bytes = _impl->ReadBytes(path);
    if (!bytes.Ok())
        return done(Outcome<std::optional<Map>>::Failure("Cannot read " + path + ": " + bytes.Error()));
    if (!bytes.Result())
        return done(Outcome<std::optional<Map>>::Success(std::nullopt));
    const QByteArray& stored = *bytes.Result();
    Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(stored.constData(), stored.size()));
    if (!fields.Ok())
        return done(Outcome<std::optional<Map>>::Failure("The document " + path + " is damaged"));
    done(Outcome<std::optional<Map>>::Success(std::move(fields.Result())));
}

// Reads and decodes the whole collection and filters in memory, so the cost follows the size of
// the collection, not of the result. One damaged document fails the query, even if it would not
// have matched.
void SqliteSession::RunQuery(const QuerySpec& spec, Completion<std::vector<StoredDocument>> done)
{
    const QueryOrder order(spec);
    std::vector<StoredDocument> documents;
    Outcome<void> read = _impl->ForEachRow(ListCollection, {Q(spec.CollectionPath)}, [&](const QSqlQuery& row) {
        StoredDocument document{row.value(0).toString().toStdString(), {}};
        const QByteArray bytes = row.value(1).toByteArray();
        Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(bytes.constData(), bytes.size()));
        if (!fields.Ok())
            return Outcome<void>::Failure("The document " + spec.CollectionPath + "/" + document.Id + " is damaged");
        if (order.Matches(fields.Result())) {
            document.Fields = std::move(fields.Result());
            documents.push_back(std::move(document));
        }
        return Outcome<void>::Success();
    });
    if (!read.Ok())
        return done(Outcome<std::vector<StoredDocument>>::Failure("Cannot read " + spec.CollectionPath + ": " +
                                                                  read.Error()));
    // The rows come by id.
    if (spec.OrderField) {
        // A stable sort leaves documents that compare equal in the id order of the SELECT.
        std::stable_sort(documents.begin(), documents.end(), [&](const StoredDocument& first, const StoredDocument& second) {
            return order.Before(first.Id, first.Fields, second.Id, second.Fields);
        });
    }
    done(Outcome<std::vector<StoredDocument>>::Success(std::move(documents)));
}

void SqliteSession::SetDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    // Write is evaluated as an argument, so it has finished before Finish can call `done`; the
    // references captured by the body are therefore still valid.
    _impl->Finish(std::move(done), _impl->Write(path, [&] { return _impl->Store(path, fields, false); }));
}

void SqliteSession::CreateDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    // `true` makes an existing document an error, even when it holds the same fields.
    _impl->Finish(std::move(done), _impl->Write(path, [&] { return _impl->Store(path, fields, true); }));
}

void SqliteSession::UpdateFields(const std::string& path, const Map& fields, Completion<void> done)
{
    _impl->Finish(std::move(done), _impl->Write(path, [&] { return _impl->Update(path, fields); }));
}

void SqliteSession::DeleteDocument(const std::string& path, Completion<void> done)
{
    _impl->Finish(std::move(done), _impl->Write(path, [&] { return _impl->Remove(path); }));
}

// `writes` must issue its writes on this session before it returns, and must not call
// WriteTogether again: SQLite does not nest BEGIN, and the inner call would reset the flags of the
// outer one.
void SqliteSession::WriteTogether(const std::function<void()>& writes)
{
    Impl& impl = *_impl;
    Outcome<void> begun = impl.Do(Begin, {});
    // A store too busy to begin refuses the writes at once, rather than each of them after a wait.
    if (!begun.Ok())
        impl.refusal = begun.Error();
    // Set even after a refusal, so that completions run after `writes` returns in either case.
    impl.holding = true;
    impl.together = begun.Ok();
    writes();
    // Checked again because Undo clears it when the shared transaction ended early; there is then
    // nothing to commit.
    if (impl.together) {
        if (Outcome<void> committed = impl.Do(Commit, {}); !committed.Ok()) {
            Engine::Log::Warning("Cannot commit writes: " + committed.Error());
            if (Outcome<void> undone = impl.Do(RollBack, {}); !undone.Ok())
                Engine::Log::Warning("Cannot roll back writes: " + undone.Error());
            impl.Lose(committed.Error());
            impl.announce = false;
        }
    }
    if (impl.announce)
        SqliteChangeSignal::Announce(impl.connection->Path());
    impl.announce = false;
    impl.holding = impl.together = false;
    impl.refusal.reset();
    // The list is moved out and the flags are cleared before any completion runs, so a completion
    // may start new writes, or another group, without touching the list being walked.
    std::vector<Impl::Held> completions = std::move(impl.held);
    impl.held.clear();
    for (Impl::Held& write : completions)
        write.done(std::move(write.outcome));
}

void SqliteSession::HearChanges()
{
    // Calling this again replaces the earlier signal.
    _impl->signal = std::make_unique<SqliteChangeSignal>(_impl->connection->Path(), _impl->pollInterval, [this] { Changed(); });
}

// Without a cursor this returns only the latest sequence, as a starting point, and no paths. With
// one it returns the paths logged after it, oldest first.
Outcome<ChangeBatch> SqliteSession::ReadChanges(std::optional<std::uint64_t> after)
{
    ChangeBatch batch;
    Outcome<void> read = Outcome<void>::Success();
    if (!after) {
        read = _impl->ForEachRow(LatestChange, {}, [&](const QSqlQuery& row) {
            batch.Latest = row.value(0).toULongLong();
            return Outcome<void>::Success();
        });
    } else {
        // With no newer rows the cursor stays where it was.
        batch.Latest = *after;
        // With rows up to 2000 pruned, a cursor of 2000 meets 2001 next and is complete, while a
        // cursor of 500 meets 2001 instead of 501 and is marked incomplete. Checking the first row
        // is enough, since pruning removes only the oldest.
        read = _impl->ForEachRow(ChangesAfter, {QVariant(static_cast<qulonglong>(*after))}, [&](const QSqlQuery& row) {
            const std::uint64_t sequence = row.value(0).toULongLong();
            // Sequences have no gaps; one here means the log was pruned past the cursor.
            if (batch.DocumentPaths.empty() && sequence != *after + 1)
                batch.Complete = false;
            batch.Latest = sequence;
            batch.DocumentPaths.push_back(row.value(1).toString().toStdString());
            return Outcome<void>::Success();
        });
    }
    if (!read.Ok())
        return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + read.Error());
    return Outcome<ChangeBatch>::Success(std::move(batch));
}

} // namespace Cloud
