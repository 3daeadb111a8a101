package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.nio.file.Files;
import org.junit.Test;

/** All 38 libraries are built, bind their native method and score their bundled example. */
public class LibrariesTest {
  @Test
  public void everyOneOfTheThirtyEightLibrariesScoresItsExampleThroughItsOwnMethod() {
    assertEquals("deliverables", 38, Deliverable.values().length);
    for (Deliverable d : Deliverable.values()) {
      assertTrue(d + " is not built", Files.exists(Host.LIBRARIES.resolve(d.libraryName())));
      assertTrue(d + " has no example", Files.exists(Host.ROOT.resolve("examples").resolve(d.name())));
      Json.Obj document = Host.document(d, Host.example(d, "answers.json"), Host.example(d, "template.json"));
      assertEquals(d.name(), "resultMapList", document.keys().get(0));
      assertEquals(d.name(), "resultJson", document.keys().get(2));
    }
  }
}
