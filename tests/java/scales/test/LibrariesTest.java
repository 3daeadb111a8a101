package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.nio.file.Files;
import org.junit.Test;

/** Every built library binds its native method and scores its bundled example. */
public class LibrariesTest {
  @Test
  public void everyBuiltLibraryScoresItsExampleThroughItsOwnMethod() {
    int built = 0;
    for (Deliverable d : Deliverable.values()) {
      if (!Host.built(d)) continue;
      built++;
      assertTrue(d + " has no example", Files.exists(Host.ROOT.resolve("examples").resolve(d.name())));
      Json.Obj document = Host.document(d, Host.example(d, "answers.json"), Host.example(d, "template.json"));
      assertEquals(d.name(), "resultMapList", document.keys().get(0));
      assertEquals(d.name(), "resultJson", document.keys().get(2));
    }
    assertTrue("no library was built", built > 0);
  }
}
