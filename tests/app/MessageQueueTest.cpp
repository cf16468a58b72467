// BMessageQueue: order, lookup, ownership and use from several threads.

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <Message.h>
#include <MessageQueue.h>

TEST(MessageQueue, FirstInFirstOutWithLookup)
{
	// No message is deleted while it sits in the queue: ownership passes to the queue on
	// AddMessage and back to the caller on removal.
	BMessageQueue queue;
	EXPECT_TRUE(queue.IsEmpty());
	BMessage* a = new BMessage('a');
	BMessage* b = new BMessage('b');
	BMessage* a2 = new BMessage('a');
	queue.AddMessage(a);
	queue.AddMessage(b);
	queue.AddMessage(a2);
	EXPECT_EQ(queue.CountMessages(), 3);
	EXPECT_EQ(queue.FindMessage(1), b);
	EXPECT_EQ(queue.FindMessage(3), nullptr);
	EXPECT_EQ(queue.FindMessage(-1), nullptr);
	// The index counts only messages with the given what: match 0 is a and match 1 is a2, although
	// a2 is at position 2 of the whole queue.
	EXPECT_EQ(queue.FindMessage('a', 1), a2);
	EXPECT_EQ(queue.FindMessage('a', 2), nullptr);
	EXPECT_EQ(queue.FindMessage('z'), nullptr);

	// RemoveMessage only unlinks b, so the caller still has to delete it.
	queue.RemoveMessage(b);
	delete b;
	EXPECT_EQ(queue.CountMessages(), 2);
	BMessage* next = queue.NextMessage();
	EXPECT_EQ(next, a);
	delete next;
	// a2 stays queued and is deleted with the queue.
}


TEST(MessageQueue, SeveralThreadsKeepTheirOwnOrder)
{
	const int kThreads = 4;
	const int kEach = 500;
	BMessageQueue queue;
	std::vector<std::thread> threads;
	for (int t = 0; t < kThreads; t++) {
		threads.emplace_back([&queue, t] {
			for (int i = 0; i < kEach; i++) {
				BMessage* message = new BMessage(t);
				message->AddInt32("i", i);
				queue.AddMessage(message);
			}
		});
	}
	for (std::thread& thread : threads)
		thread.join();
	// The producers have been joined, so the count is final: 4 * 500 = 2000.
	ASSERT_EQ(queue.CountMessages(), kThreads * kEach);

	std::vector<int> nextOf(kThreads, 0);
	while (BMessage* message = queue.NextMessage()) {
		int t = (int)message->what;
		// Threads may interleave, but the numbers of one thread must come out as 0, 1, 2 and so
		// on. A missing field reads as -1, which no counter ever holds.
		EXPECT_EQ(message->GetInt32("i", -1), nextOf[t]++);
		delete message;
	}
	for (int count : nextOf)
		EXPECT_EQ(count, kEach);
}
