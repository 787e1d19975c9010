#pragma once
// The asynchronous HTTP client a version check runs on: one GET at a time,
// whose end arrives later, on the caller's thread, either as a page (any
// HTTP status, with its body) or as an error number. Plain C++ so that the
// check itself is tested without a network; the application's transport
// lies in the interface layer.
#include <cstdint>
#include <functional>
#include <string>

class HttpTransport
{
public:
    using PageHandler = std::function<void(std::int32_t status, const std::string& body)>;
    using ErrorHandler = std::function<void(std::int32_t number)>;

    virtual ~HttpTransport() = default;

    // Starts a GET of an absolute address. A request still running is
    // abandoned first: only the new one reports. Exactly one of the handlers
    // runs, once, after Get has returned, unless Close comes first. The
    // transport ends every request: a server that never answers or an answer
    // that grows too large ends in an error.
    virtual void Get(const std::string& address, PageHandler onPage, ErrorHandler onError) = 0;
    // Ends the running request without a report; nothing when none runs.
    virtual void Close() = 0;
};
