// What an ingest endpoint may answer: each input is the raw bytes of one HTTP answer
// (status line, headers, body, or nonsense), served on 127.0.0.1 to the real client.
#include "fuzzsupport.h"
#include "httpanalyticsclient.h"
#include "loopbackserver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A server per input: it keeps every connection until it goes.
    LoopbackServer server;
    server.setRawAnswer(fuzz::input(data, size));
    HttpAnalyticsClient::Options options;
    options.endpoint = server.url();
    options.batchDelayMs = 0;
    options.timeoutMs = 2000;
    options.maxAttempts = 1;
    options.retryDelayMs = 0;
    options.maxReplyBytes = 512; // small, so fuzzed answers cross the cap
    int status = -1;
    {
        HttpAnalyticsClient client(options);
        QObject::connect(&client, &HttpAnalyticsClient::requestFinished, [&status](int s) { status = s; });
        client.configure(QStringLiteral("fuzz"));
        client.send(QStringLiteral("GalleryOpened"), {{QStringLiteral("compact"), QStringLiteral("false")}});
        client.flush(5000);
        fuzz::check(!client.isBusy(), "the client settles, whatever the answer");
        fuzz::check(status != -1, "every request comes to an end");
        // Delivered or refused drops the signal; a server error or no answer keeps it.
        if ((status >= 200 && status < 300) || (status >= 400 && status < 500))
            fuzz::check(client.pendingCount() == 0, "a delivered or refused signal is dropped");
        else if (status == 0 || (status >= 500 && status < 600))
            fuzz::check(client.pendingCount() == 1, "a signal that failed is kept for later");
        else
            fuzz::check(client.pendingCount() <= 1, "nothing is invented");
    }
    // Redirects back to us are followed a bounded number of times.
    fuzz::check(server.bodies().size() <= 51, "redirects are bounded");
    return 0;
}
