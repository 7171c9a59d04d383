// Starts or stops the PostgreSQL server that a whole test run shares:
//     postgres_test_server start|stop FOLDER
// A start where the server binaries are missing succeeds without a server: the tests then skip.
#include <cstring>
#include <iostream>

#include <QCoreApplication>

#include "tests/support/PostgresTestServer.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "start") != 0 && std::strcmp(argv[1], "stop") != 0)) {
        std::cerr << "usage: " << argv[0] << " start|stop FOLDER\n";
        return 2;
    }
    std::string why;
    if (std::strcmp(argv[1], "stop") == 0) {
        if (!CloudTest::PostgresTestServer::Stop(argv[2], why)) {
            std::cerr << why << "\n";
            return 1;
        }
        return 0;
    }
    CloudTest::PostgresTestServer::Stop(argv[2], why); // a server left by an interrupted run
    auto server = CloudTest::PostgresTestServer::Start(argv[2], why);
    if (!server) {
        std::cout << "No PostgreSQL test server: " << why << "\n";
        return 0;
    }
    std::cout << "PostgreSQL test server on port " << server->Port() << "\n";
    server.release(); // it keeps running for the tests; stop ends it
    return 0;
}
