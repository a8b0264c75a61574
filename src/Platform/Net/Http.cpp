#include "Platform/Net/Http.h"

#include "Platform/Net/Transfers.h"
#include "Platform/Runtime/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace Fablekit {

struct HttpRequest::Transfer {
    std::unique_ptr<QIODevice> upload;
    /// Its own, so that the request has a connection of its own. A server may close a kept connection after its
    /// reply without saying so, and a body that cannot be sent again would be lost on it in the crossing.
    std::unique_ptr<QNetworkAccessManager> client;
    std::unique_ptr<QNetworkReply> reply;
    QElapsedTimer age;
    double lastHeard = Clock::Time();
    double heldUntil = 0;
    bool done = false;
    float progress = 0;
    int64_t code = 0;
    std::string error;
    std::string body;

    bool IsUnderWay() const { return reply && !reply->isFinished(); }
};

namespace {

using Transfer = HttpRequest::Transfer;

constexpr double SilenceLimit = 30;
constexpr int FirstHttpErrorCode = 400;

std::vector<std::shared_ptr<Transfer>> transfers;
double lag = 0;

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

bool BreaksLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

/// A body that can be sent only once. Qt silently sends a request again when its connection drops, which would repeat
/// a purchase whose reply was lost; it gives up when it cannot rewind the body.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : _left(std::move(bytes)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _left.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 readData(char* to, qint64 room) override {
        const qint64 count = std::min<qint64>(room, _left.size());
        std::copy_n(_left.constData(), count, to);
        _left.remove(0, count);
        return count > 0 ? count : -1;
    }

private:
    QByteArray _left;
};

/// Why the request may not be sent, or nothing.
std::string Objection(const QUrl& url, const HttpRequest::Fields& headers) {
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return "Not an HTTP address";
    for (const auto& [name, value] : headers)
        if (BreaksLine(name) || BreaksLine(value))
            return "A header holds a line break";
    return {};
}

/// A GET when there is no content type.
std::shared_ptr<Transfer> Start(const std::string& address, const HttpRequest::Fields& headers,
                                const char* contentType = nullptr, const QByteArray& body = {}) {
    const auto transfer = transfers.emplace_back(std::make_shared<Transfer>());
    transfer->heldUntil = Clock::Time() + lag;
    const QUrl url(QString::fromStdString(address));
    transfer->error = Objection(url, headers);
    if (!transfer->error.empty())
        return transfer;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    if (contentType) {
        request.setRawHeader("Content-Type", contentType);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        transfer->upload = std::make_unique<OneWayBody>(body);
    }
    for (const auto& [name, value] : headers)
        request.setRawHeader(Bytes(name), Bytes(value));
    transfer->client = std::make_unique<QNetworkAccessManager>();
    transfer->age.start();
    QNetworkAccessManager& client = *transfer->client;
    transfer->reply.reset(contentType ? client.post(request, transfer->upload.get()) : client.get(request));
    QObject::connect(transfer->reply.get(), &QNetworkReply::downloadProgress,
                     [&state = *transfer](qint64 received, qint64 total) {
                         state.lastHeard = Clock::Time();
                         state.progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
                     });
    return transfer;
}

void ReadReply(Transfer& transfer) {
    QNetworkReply& reply = *transfer.reply;
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError && code < FirstHttpErrorCode) {
        transfer.error = reply.errorString().toStdString();
        return;
    }
    transfer.code = code;
    transfer.body = reply.readAll().toStdString();
    if (code >= FirstHttpErrorCode)
        transfer.error = "HTTP/1.1 " + std::to_string(code) + " " +
                         reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
}

bool TryFinish(Transfer& transfer) {
    if (Clock::Time() < transfer.heldUntil)
        return false;
    if (transfer.IsUnderWay()) {
        if (Clock::Time() - transfer.lastHeard < SilenceLimit)
            return false;
        transfer.reply->abort();
        transfer.error = "Request timeout";
    } else if (transfer.reply) {
        ReadReply(transfer);
    }
    transfer.reply.reset();
    transfer.client.reset();
    transfer.progress = 1;
    transfer.done = true;
    return true;
}

} // namespace

HttpRequest HttpRequest::Get(const std::string& url, const Fields& headers) { return HttpRequest(Start(url, headers)); }

HttpRequest HttpRequest::PostForm(const std::string& url, const Fields& form, const Fields& headers) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form)
        pairs << Bytes(name).toPercentEncoding() + '=' + Bytes(value).toPercentEncoding();
    return HttpRequest(Start(url, headers, "application/x-www-form-urlencoded", pairs.join('&')));
}

HttpRequest HttpRequest::PostJson(const std::string& url, const std::string& body, const Fields& headers) {
    return HttpRequest(Start(url, headers, "application/json", Bytes(body)));
}

bool HttpRequest::IsDone() const { return _transfer->done; }
float HttpRequest::Progress() const { return _transfer->progress; }
int64_t HttpRequest::ResponseCode() const { return _transfer->code; }
const std::string& HttpRequest::Error() const { return _transfer->error; }
const std::string& HttpRequest::Body() const { return _transfer->body; }

void Transfers::Collect() {
    std::erase_if(transfers, [](const auto& transfer) { return TryFinish(*transfer); });
}

void Transfers::AwaitReplies(double graceSeconds, const std::function<int()>& knownHeld) {
    const auto worthWaiting = [&] {
        const auto underWay = std::ranges::count_if(transfers, &Transfer::IsUnderWay);
        return underWay > (knownHeld ? knownHeld() : 0) && std::ranges::any_of(transfers, [&](const auto& transfer) {
                   return transfer->IsUnderWay() && transfer->age.elapsed() < graceSeconds * 1000;
               });
    };
    if (!worthWaiting())
        return;
    QTimer wakeUp;
    wakeUp.start(2);
    while (worthWaiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Transfers::SetLag(double seconds) { lag = seconds; }

void Transfers::Shutdown() {
    for (const auto& transfer : std::exchange(transfers, {})) {
        transfer->reply.reset();
        transfer->client.reset();
    }
}

} // namespace Fablekit
