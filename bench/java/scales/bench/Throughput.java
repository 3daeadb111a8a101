package scales.bench;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;

/**
 * Calls per second of every built deliverable through the JVM, on one thread and on one
 * thread per core, against the JNI floor and the core alone, both timed in this process.
 * Times per call are processor time of the calling threads, so that a busy machine adds
 * little; calls per second are wall-clock and need idle cores to mean anything.
 *
 * <p>Properties: scales.floorLibrary (libBridgeFloor.so), scales.benchSeconds.
 */
public final class Throughput {
  private static final double SECONDS = Double.parseDouble(System.getProperty("scales.benchSeconds", "1"));
  private static final ThreadMXBean THREADS = ManagementFactory.getThreadMXBean();
  private static volatile int sink;

  private Throughput() {}

  /** Calls made in one loop, with its wall-clock and processor time. */
  private record Loop(long calls, long wallNs, long cpuNs) {
    double cpuPerCall() {
      return (double) cpuNs / calls;
    }

    double perSecond() {
      return calls * 1e9 / wallNs;
    }
  }

  public static void main(String[] args) throws Exception {
    System.load(Path.of(System.getProperty("scales.floorLibrary")).toAbsolutePath().toString());
    int threads = Runtime.getRuntime().availableProcessors();
    BridgeFloor floor = new BridgeFloor();
    System.err.printf("%d threads, %.1f s per timed loop, load average %s%n", threads, SECONDS, load());
    System.err.printf("%-26s %9s %8s %10s %6s %7s %8s %6s %8s %8s %9s %s%n", "deliverable", "calls/s 1", "cpu ns",
        "calls/s N", "N/1", "vs 0.8N", "cpu ns N", "cpu N/1", "JNI floor", "core ns", "core+2fl", "");
    for (Deliverable d : Calls.built()) {
      String answers = Calls.sheet(d, "answers.json");
      String template = Calls.sheet(d, "template.json");
      Calls.Call call = Calls.of(d);
      Calls.Call bridge = d.embeddedOptions() ? floor::embeddedFloor : floor::templateFloor;
      if (!call.call(answers, template).startsWith("{")) System.err.println(d + ": no document for its sheet");

      loop(call, answers, template, SECONDS / 2);  // warm-up
      Loop one = best(call, answers, template);
      Loop many = together(call, answers, template, threads);
      loop(bridge, answers, template, SECONDS / 2);
      double floorNs = best(bridge, answers, template).cpuPerCall();
      double ns = one.cpuPerCall();
      double rate = one.perSecond();
      double manyRate = many.perSecond();
      double core = coreNs(floor, d, answers, template, ns);
      String verdict = (manyRate >= 0.8 * threads * rate ? "ok" : "N-slow")
          + (ns <= core + 2 * floorNs ? " ok" : " JNI-over");
      System.err.printf("%-26s %9.0f %8.0f %10.0f %6.2f %7.2f %8.0f %7.2f %8.0f %8.0f %9.0f %s%n", d.name(), rate, ns,
          manyRate, manyRate / rate, manyRate / (0.8 * threads * rate), many.cpuPerCall(), many.cpuPerCall() / ns,
          floorNs, core, core + 2 * floorNs, verdict);
    }
    System.err.printf("load average at the end %s%n", load());
  }

  /** Calls until the time is up. */
  private static Loop loop(Calls.Call call, String answers, String template, double seconds) {
    long start = System.nanoTime();
    long cpuStart = THREADS.getCurrentThreadCpuTime();
    long end = start + (long) (seconds * 1e9);
    long calls = 0;
    int lengths = 0;
    long now;
    do {
      for (int i = 0; i < 16; ++i) lengths += call.call(answers, template).length();
      calls += 16;
    } while ((now = System.nanoTime()) < end);
    sink += lengths;
    return new Loop(calls, now - start, THREADS.getCurrentThreadCpuTime() - cpuStart);
  }

  /** The best of three timed loops: noise only ever adds time. */
  private static Loop best(Calls.Call call, String answers, String template) {
    Loop best = null;
    for (int round = 0; round < 3; ++round) {
      Loop loop = loop(call, answers, template, SECONDS / 3);
      if (best == null || loop.cpuPerCall() < best.cpuPerCall()) best = loop;
    }
    return best;
  }

  /** All threads calling at once, each without pause; their sums. */
  private static Loop together(Calls.Call call, String answers, String template, int threads)
      throws InterruptedException {
    CountDownLatch start = new CountDownLatch(1);
    Loop[] loops = new Loop[threads];
    Thread[] workers = new Thread[threads];
    for (int t = 0; t < threads; ++t) {
      int index = t;
      workers[t] = new Thread(() -> {
        try {
          start.await();
        } catch (InterruptedException e) {
          return;
        }
        loops[index] = loop(call, answers, template, SECONDS);
      });
      workers[t].start();
    }
    long begin = System.nanoTime();
    start.countDown();
    long calls = 0;
    long cpu = 0;
    for (int t = 0; t < threads; ++t) {
      workers[t].join();
      calls += loops[t].calls();
      cpu += loops[t].cpuNs();
    }
    return new Loop(calls, System.nanoTime() - begin, cpu);
  }

  /** The core alone, best of three rounds about as long as the timed loops. */
  private static double coreNs(BridgeFloor floor, Deliverable d, String answers, String template, double callNs) {
    int calls = (int) Math.max(16, Math.min(1e6, SECONDS / 3 * 1e9 / callNs));
    double best = Double.MAX_VALUE;
    for (int round = 0; round < 3; ++round) best = Math.min(best, floor.coreNs(d.name(), answers, template, calls));
    return best;
  }

  private static String load() throws IOException {
    return Files.readString(Path.of("/proc/loadavg")).trim();
  }

}
